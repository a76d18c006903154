#pragma once

#include "game/ai/frame/AICombatModule.h"

namespace Engine {
class AimIK;
}

namespace Velmorian {

/// What the fighters at range share: they hold no attack slot, they tell the tree whether they face their opponent, and
/// they bend their upper body towards it as far as the clips' curve "AimIKWeight" allows. The tick goes on after
/// death, so that the aim fades with the dying clip.
class AIShooterCombatModule : public AICombatModule {
public:
    /// Empty for none, which aims at full strength at every distance. Initialisation empties it.
    void SetAimStrengthByDistance(const Curve& curve) { m_aimStrengthByDistance = curve; }

    /// An opponent exactly beside the fighter counts as faced.
    bool CheckIfFacingOpponent() const;

    void OnHit(Character* attacker) override { ReactTo(attacker); }
    void OnDead() override;

protected:
    void OnInitialize() override;
    void OnBeforeTick() override;
    void HandleCombatStarted() override;

    /// The distance at which the strength curve is read.
    virtual float AimDistance(Vec3 body, Vec3 opponent) const = 0;
    /// The solver's next weight on its way to the goal.
    virtual float NextAimWeight(float current, float goal) const = 0;

private:
    void Aim();

    Ref<AimIK> m_aimIK;
    Curve m_aimStrengthByDistance;
};

/// The archer's and the rifleman's: the aim eases in and out, and follows the distance in three dimensions.
class AIRangedCombatModule : public AIShooterCombatModule {
protected:
    float AimDistance(Vec3 body, Vec3 opponent) const override { return Distance(body, opponent); }
    float NextAimWeight(float current, float goal) const override;
};

/// A hostile one. Hit while it fights, it only goes to look where the shot came from; hit while it is calm, it takes
/// the attacker on at once.
class AIEnemyRangedCombatModule final : public AIRangedCombatModule {
public:
    void OnValidateOpponents() override { ValidateOpponentsAndPursue(); }
    void OnHit(Character* attacker) override;
};

/// The caster's: the aim follows the curve at once, read at the level distance.
class AIMagicCombatModule : public AIShooterCombatModule {
protected:
    float AimDistance(Vec3 body, Vec3 opponent) const override { return CalculateDistanceToTarget(body, opponent); }
    float NextAimWeight(float /*current*/, float goal) const override { return goal; }
};

/// A hostile one, which answers hits as a swordsman does.
class AIEnemyMagicCombatModule final : public AIMagicCombatModule {
public:
    void OnValidateOpponents() override { ValidateOpponentsAndPursue(); }
    void OnHit(Character* attacker) override { ReactAsEnemyTo(attacker); }
};

}
