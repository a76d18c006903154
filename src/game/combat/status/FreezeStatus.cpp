/*
 * Applying a freeze clears the weaker conditions, records how the animator and the head IK stood,
 * stops them and then starts the timer. Each update fades the aim IK out and watches the time.
 * Whether the freeze ends by time, by a new freeze or with the component, OnEnded puts the
 * recorded state back.
 */
#include "game/combat/status/FreezeStatus.h"

#include "engine/ai/AIRig.h"
#include "engine/ai/CreatureAI.h"
#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/ai/creatures/CreatureHeadIK.h"
#include "game/combat/status/HinderingStatuses.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

namespace {

/// Weight a second. Whoever aims raises it again after the thaw.
constexpr float AIM_IK_SMOOTH = 10.0f;

}

void FreezeStatus::OnApplyEffect(Material* iceMaterial, float duration) {
    // Ending a running freeze first restores the animator's speed. Otherwise Immobilise would
    // record the frozen speed of 0 as the original, and the character would stay still after the
    // thaw.
    OnRemoveEffect();
    if (!IsCharacterAlive()) return;
    DisplaceWeakerConditions();
    Immobilise();
    if (iceMaterial)
        for (auto* renderer : Owner().GetComponentsInChildren<SkinnedMeshRenderer>())
            m_ice.Paint(*renderer, *iceMaterial);
    Begin(duration);
}

void FreezeStatus::OnUpdate() {
    if (!IsActive()) return;
    // At 10 a second a weight of 1 reaches 0 in 0.1 seconds, so the aim lets go smoothly instead
    // of snapping.
    if (m_aimIK) m_aimIK->SetWeight(MoveTowards(m_aimIK->Weight(), 0.0f, AIM_IK_SMOOTH * TimeManager::DeltaTime()));
    if (IsOverdue()) OnRemoveEffect();
}

void FreezeStatus::OnEnded() {
    if (m_animator) m_animator->SetSpeed(m_originalAnimatorSpeed);
    if (m_aiRig) m_aiRig->SetEnabled(true);
    if (m_creatureHeadIK) m_creatureHeadIK->SetIsActive(m_wasCreatureHeadIKActive);
    if (auto* creature = GetComponent<CreatureAI>(); creature && creature->IsNavigationAgentEnabled())
        creature->ResumeMovement();
    m_ice.Restore();
    // A knock-down whose time ran out under the ice ends at its next update.
    if (auto* knockDown = Running<KnockDownStatus>()) knockDown->OnResumeEffect();
}

void FreezeStatus::DisplaceWeakerConditions() {
    // The stun has to go before the knock-down is suspended, because the stun's own end resumes
    // the knock-down and would undo the hold.
    if (auto* stun = Running<StunStatus>()) stun->OnRemoveEffect();
    if (auto* slowDown = Running<SlowDownStatus>()) slowDown->OnRemoveEffect();
    if (auto* knockDown = Running<KnockDownStatus>()) knockDown->OnSuspendEffect();
}

// The parts are looked up at each freeze, because rebuilding an avatar may replace them.
void FreezeStatus::Immobilise() {
    m_aimIK = GetComponentInChildren<AimIK>();
    m_animator = GetComponentInChildren<Animator>();
    if (m_animator) {
        m_originalAnimatorSpeed = m_animator->Speed();
        m_animator->SetSpeed(0.0f);
    }
    m_aiRig = GetComponentInChildren<AIRig>();
    if (m_aiRig) m_aiRig->SetEnabled(false);
    m_creatureHeadIK = GetComponentInChildren<CreatureHeadIK>();
    if (m_creatureHeadIK) {
        m_wasCreatureHeadIKActive = m_creatureHeadIK->IsActive();
        m_creatureHeadIK->SetIsActive(false);
    }
    if (auto* creature = GetComponent<CreatureAI>()) creature->StopMovement();
}

}
