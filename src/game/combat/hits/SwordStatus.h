#pragma once

#include "game/combat/hits/MeleeStatus.h"

namespace Engine {
class TrailRenderer;
}

namespace Velmorian {

/// The hits of a melee weapon.
class SwordStatus final : public MeleeStatus {
public:
    /// The argument of the arming events: a bit for each hand.
    static constexpr int SWORD_RIGHT = 1;
    static constexpr int SWORD_LEFT = 2;
    static constexpr int SWORD_BOTH = 3;

    static void Describe(Type<SwordStatus>& type);

    /// Carries the struck character's object.
    Event<GameObject&> CollidedWithCharacter;
    /// Listeners replace the standard damage: given defender, attacker and hit, they apply damage and report it.
    Event<Character&, Character&, const AttackHitInfo&, DamageResult&> CustomDamageSolver;

    /// Whether arming lights the trail.
    void SetShowTrails(bool show) { m_showTrails = show; }

    void OnEnableCollision() override;
    void OnDisableCollision() override;

private:
    void OnEnable() override;
    void OnTouched(const Character& character) override;
    void DealDamage(Character& defender, const AttackHitInfo& hit) override;
    void OnHitLanded(Character& defender) override;
    void SetTrailEmitting(bool emitting);

    Ref<TrailRenderer> m_trailRenderer;
    WiredEvent<> m_onSwingStart;
    WiredEvent<> m_onSwingEnd;
    bool m_showTrails = false;
};

}
