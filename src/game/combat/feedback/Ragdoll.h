#pragma once

#include "game/Common.h"

#include <vector>

namespace Engine {
class Animator;
class RigidBody;
}

namespace Velmorian {

class CharacterHitbox;
class RagdollLimb;
struct AttackHitInfo;

/// Lets the character on its object fall limp when it dies. There is no way back.
/// What is left unset is looked for below the object then: the limbs, the first of which is the root, and the hitboxes.
class Ragdoll final : public Component {
public:
    static void Describe(Type<Ragdoll>& type);

    void OnHitByAttack(const AttackHitInfo& hitInfo);

private:
    void OnCreate() override;
    void OnUpdate() override { m_impactPosition = Owner().Position(); }
    void HandleRuntimeCharacterCreated();
    void OnDead();
    void FindMissingParts();

    float m_impactForce = 0.0f;
    Ref<Animator> m_animator;
    Ref<Collider> m_mainCollider;
    Ref<RigidBody> m_ragdollRoot;
    std::vector<Ref<CharacterHitbox>> m_hitboxes;
    std::vector<Ref<RagdollLimb>> m_limbs;

    Vec3 m_impactPosition;
};

}
