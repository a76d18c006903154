#pragma once

#include "game/combat/hits/IAttackStatus.h"
#include "game/combat/skills/BarrageSkill.h"

namespace Engine {
class SphereCollider;
}

namespace Velmorian {

/// The sphere trigger of one bolt; something else on its object moves it.
class LightningStrikeProjectile final : public Component, public IAttackStatus {
public:
    static void Describe(Type<LightningStrikeProjectile>& type);

    /// The struck character, or none for anything else and for the caster, and the point of impact.
    Event<LightningStrikeProjectile&, Character*, Vec3> Collided;
    Event<LightningStrikeProjectile&> Destroyed;

    void SetAttacker(Character* attacker) override;
    void OnFired();
    void OnRestored() {}
    void OnExpired();

    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreate() override;

    WiredEvent<> m_onCollided;

    Ref<SphereCollider> m_collider;
    Ref<Character> m_attacker;
};

/// Bolts, each of which hurts only what it meets first.
class LightningStrike final : public BarrageSkill {
public:
    static void Describe(Type<LightningStrike>& type);

private:
    void CreateHolders() override;
    void Watch(GameObject& shot) override;
    void HandleProjectileCollided(LightningStrikeProjectile& bolt, Character* character, Vec3 point);
    void Unwatch(LightningStrikeProjectile& bolt);

    Ref<GameObject> m_lightningImpactPrefab;
    Ref<CombatVisualEffect> m_lightningImpact;
};

}
