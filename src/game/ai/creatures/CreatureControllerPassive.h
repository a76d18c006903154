#pragma once

#include <vector>

#include "game/Common.h"
#include "game/combat/status/IStatusEffectHandler.h"

namespace Engine {
class AIRig;
class Animator;
}

namespace Velmorian {

class CreaturePassiveAnimationModule;
class CreaturePassiveCombatModule;
struct AttackHitInfo;

/// The root component of a game animal. It passes messages and status effects on to the agent's combat and animation
/// modules, either of which may be missing.
class CreatureControllerPassive final : public Component, public IStatusEffectHandler {
public:
    static void Describe(Type<CreatureControllerPassive>& type);

    CreaturePassiveCombatModule* CombatModule() const;
    CreaturePassiveAnimationModule* AnimationModule() const;

    bool OnStunBegin(Character* /*attacker*/) override { return SetStunned(true); }
    void OnStunEnd() override { SetStunned(false); }
    /// Slows its clips by the percentage, and its speeds by that and then by half.
    bool OnSlowDownBegin(Character* attacker, int percentage) override;
    void OnSlowDownEnd() override;
    bool OnKnockDownBegin(Character* attacker, Vec3 awayFrom) override;
    /// The tree gets the animal up.
    void OnKnockDownEnd() override {}

private:
    void OnCreate() override;
    void OnHitByAttack(const AttackHitInfo& hit);
    void OnValidateOpponents();
    void OnDead();
    void OnStartPanicking();
    void OnStopPanicking();
    bool SetStunned(bool stunned);

    bool m_canBeStunned = true;
    /// The keys of working memory from which its tree takes its speeds.
    std::vector<Name> m_speedParameters;

    Ref<Animator> m_animator;
    Ref<AIRig> m_aiRig;
    /// One for each of those keys while it is slowed.
    std::vector<float> m_originalSpeedValues;
};

}
