/*
 * Listens for an avatar being created or updated and passes its animator on to the parts of the
 * agent that ask for one.
 */
#include "game/ai/frame/AIAvatarBridge.h"

#include "engine/ai/AIAnimator.h"
#include "engine/ai/AIRig.h"
#include "engine/animation/Animator.h"
#include "game/ai/frame/AnimatedModule.h"
#include "game/core/avatars/RuntimeAvatarGenerator.h"

namespace Velmorian {

void AIAvatarBridge::Describe(Type<AIAvatarBridge>& type) {
    type.Field("avatarGenerator", &AIAvatarBridge::m_avatarGenerator);
    type.Field("aiRig", &AIAvatarBridge::m_aiRig);
}

void AIAvatarBridge::OnStart() {
    if (!m_avatarGenerator) m_avatarGenerator = GetComponent<RuntimeAvatarGenerator>();
    if (!m_aiRig) m_aiRig = GetComponentInChildren<AIRig>();
    // With either part absent nothing is subscribed, and the agent keeps the animator it has.
    if (!m_avatarGenerator || !m_aiRig) return;
    m_avatarGenerator->CharacterCreated.Add(this, &AIAvatarBridge::HandleCharacterUpdated);
    m_avatarGenerator->CharacterUpdated.Add(this, &AIAvatarBridge::HandleCharacterUpdated);
}

void AIAvatarBridge::HandleCharacterUpdated() {
    // Searched afresh each time, since a rebuild may have replaced the animator.
    Animator* animator = GetComponentInChildren<Animator>();
    if (!animator || !m_aiRig) return;
    const auto handOver = [animator](AIElement* element) {
        // The cast gives null for a null element and for one that needs no animator, so both are
        // passed over.
        if (auto* user = dynamic_cast<IRequireRuntimeAnimator*>(element)) user->SetAnimator(animator);
    };
    handOver(m_aiRig->Motor());
    handOver(m_aiRig->GetAnimator());
    for (const auto& module : m_aiRig->Modules()) handOver(module.get());
}

}
