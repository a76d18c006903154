#pragma once

#include "game/combat/hits/IAttackStatus.h"
#include "game/combat/skills/BarrageSkill.h"

namespace Velmorian {

/// One falling arrow, which looks straight down for its victim in the moment it is dropped.
class RainOfArrowsProjectile final : public Component, public IAttackStatus {
public:
    static void Describe(Type<RainOfArrowsProjectile>& type);

    Event<RainOfArrowsProjectile&, Character&> Collided;
    Event<RainOfArrowsProjectile&> Destroyed;

    void SetAttacker(Character* attacker) override;
    /// Reports before returning.
    void OnFired();
    void OnRestored() {}
    void OnExpired();

private:
    Ref<GameObject> m_raycastOrigin;  ///< The arrow itself when unset.
    float m_raycastLength = 0.0f;
    float m_collisionRadius = 0.0f;
    LayerMask m_collisionMask;

    Ref<Character> m_attacker;
};

/// Arrows that hurt and may stun.
class RainOfArrows final : public BarrageSkill {
public:
    static void Describe(Type<RainOfArrows>& type);

private:
    void CreateHolders() override;
    void Watch(GameObject& shot) override;
    void HandleArrowCollided(RainOfArrowsProjectile& arrow, Character& character);

    float m_stunDuration = 0.0f;
    int m_chanceToStun = 0;
    Ref<GameObject> m_fallbackStunEffectPrefab;

    Ref<CombatVisualEffect> m_fallbackStunEffect;
};

}
