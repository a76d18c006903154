#pragma once

#include "game/Common.h"
#include "game/combat/status/IStatusEffectHandler.h"

namespace Engine {
class AIRig;
class Animator;
}

namespace Velmorian {

class AIPassiveCombatModule;
class Character;
struct AttackHitInfo;

/// The root component of a townsperson: no weapons and no slots. It passes the messages of its hitbox and its tree on
/// to the agent's passive combat module, and does nothing with them when there is none.
class AIControllerPassive final : public Component, public IStatusEffectHandler {
public:
    static void Describe(Type<AIControllerPassive>& type);

    /// None when the rig has no such module.
    AIPassiveCombatModule* CombatModule() const;
    /// None until an avatar that is built at run time exists.
    Animator* GetAnimator() const { return m_animator; }

    bool OnStunBegin(Character* attacker) override;
    void OnStunEnd() override;
    bool OnSlowDownBegin(Character* attacker, int percentage) override;
    void OnSlowDownEnd() override;
    bool OnKnockDownBegin(Character* attacker, Vec3 awayFrom) override;
    /// Only the living get up.
    void OnKnockDownEnd() override;

    /// A townsperson close by was struck by that character: one who sees the attacker takes it for a pursuer.
    void OnWitnessAttack(GameObject* attacker);

private:
    void OnCreate() override;
    void FindAnimator();
    void SetAnimatorFlag(Name parameter, bool value) const;

    void OnHitByAttack(const AttackHitInfo& hit);
    void OnValidateOpponents();
    void OnBeginPanicking();
    void ClearPursuer();
    void OnDead();

    Ref<Animator> m_animator;
    Ref<AIRig> m_aiRig;
    Ref<Character> m_character;
};

}
