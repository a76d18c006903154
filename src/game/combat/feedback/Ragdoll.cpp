/*
 * Hands a dying character's body over from animation to physics and pushes it away from the last
 * hit. OnHitByAttack stores the point of the hit, and OnUpdate puts the object's own position back
 * in its place, so a hit counts only until the next update. A body generated at run time brings
 * its own root and limbs. OnDead fills in what is still unset before it switches the parts over.
 */
#include "game/combat/feedback/Ragdoll.h"

#include "engine/animation/Animator.h"
#include "engine/object/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/combat/feedback/RagdollLimb.h"
#include "game/combat/hits/AttackHitInfo.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/core/avatars/AvatarPrefabSettings.h"
#include "game/core/avatars/RuntimeAvatarGenerator.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void Ragdoll::Describe(Type<Ragdoll>& type) {
    type.Field("impactForce", &Ragdoll::m_impactForce);
    type.Field("animator", &Ragdoll::m_animator);
    type.Field("mainCollider", &Ragdoll::m_mainCollider);
    type.Field("ragdollRoot", &Ragdoll::m_ragdollRoot);
    type.Field("hitboxes", &Ragdoll::m_hitboxes);
    type.Field("limbs", &Ragdoll::m_limbs);
    type.Message("OnHitByAttack", &Ragdoll::OnHitByAttack);
}

void Ragdoll::OnHitByAttack(const AttackHitInfo& hitInfo) {
    m_impactPosition = hitInfo.position;
}

void Ragdoll::OnCreate() {
    m_impactPosition = Owner().Position();
    // The stored point is in world space and must move along when the world's origin shifts, or
    // the push would get a wrong direction.
    Scenes::OriginShifted().Add(this, [this](Vec3 offset) { m_impactPosition += offset; });
    if (auto* character = GetComponent<Character>()) character->HealthDepleted.Add(this, &Ragdoll::OnDead);
    if (auto* generator = GetComponent<RuntimeAvatarGenerator>())
        generator->CharacterCreated.Add(this, &Ragdoll::HandleRuntimeCharacterCreated);
}

void Ragdoll::HandleRuntimeCharacterCreated() {
    const auto* settings = GetComponentInChildren<AvatarPrefabSettings>();
    // Without settings the fields stay as they are, and FindMissingParts fills the empty ones at
    // death.
    if (!settings) return;
    m_ragdollRoot = settings->ragdollRoot;
    m_limbs = settings->limbs;
    // Otherwise a body that tumbles away from its object would be culled while in plain sight.
    if (auto* skin = settings->GetComponentInChildren<SkinnedMeshRenderer>(); skin && settings->model)
        skin->SetRootBone(settings->model->Find("Root/Global/Position/Hips"));
}

void Ragdoll::OnDead() {
    FindMissingParts();
    // Physics is about to move the limbs, so the animator must stop posing the same bones first.
    if (m_animator) m_animator->SetEnabled(false);
    if (m_mainCollider) m_mainCollider->SetEnabled(false);
    for (CharacterHitbox* hitbox : m_hitboxes)
        if (hitbox) hitbox->SetActive(false);
    for (RagdollLimb* limb : m_limbs)
        if (limb) limb->SetActive(true);

    const Vec3 position = Owner().Position();
    // Points from the hit towards the object. With the object at the origin, a hit at (0, 0, 1)
    // and a force of 50, the push is (0, 0, -50).
    const Vec3 push = Normalized(Flat(position - m_impactPosition)) * m_impactForce;
    // The push acts on the object's vertical axis at the height of the hit, so a high hit tips the
    // body differently from a low one.
    if (m_ragdollRoot) m_ragdollRoot->AddImpulseAt(push, {position.x, m_impactPosition.y, position.z});
}

void Ragdoll::FindMissingParts() {
    if (!m_animator) m_animator = GetComponentInChildren<Animator>();
    if (!m_ragdollRoot) m_ragdollRoot = GetComponentInChildren<RigidBody>();
    // A list with even one entry counts as complete and is not searched for.
    if (m_hitboxes.empty())
        std::ranges::copy(Owner().GetComponentsInChildren<CharacterHitbox>(), std::back_inserter(m_hitboxes));
    if (m_limbs.empty()) std::ranges::copy(Owner().GetComponentsInChildren<RagdollLimb>(), std::back_inserter(m_limbs));
}

}
