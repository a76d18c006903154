#pragma once

#include "game/combat/feedback/MaterialSwap.h"
#include "game/combat/status/CharacterStatus.h"

namespace Engine {
class AimIK;
class AIRig;
class Animator;
}

namespace Velmorian {

class CreatureHeadIK;

/// Turns its character to ice: its animation and its mind stand still. It outranks the other hindering conditions.
class FreezeStatus final : public CharacterStatus {
public:
    /// Restarts a running freeze. Without a material the character keeps its look.
    void OnApplyEffect(Material* iceMaterial, float duration);

private:
    void OnUpdate() override;
    void OnDestroy() override { OnRemoveEffect(); }
    void OnEnded() override;
    void DisplaceWeakerConditions();
    void Immobilise();

    Ref<Animator> m_animator;
    Ref<AIRig> m_aiRig;
    Ref<AimIK> m_aimIK;
    Ref<CreatureHeadIK> m_creatureHeadIK;
    MaterialSwap m_ice;
    float m_originalAnimatorSpeed = 1.0f;
    bool m_wasCreatureHeadIKActive = false;
};

}
