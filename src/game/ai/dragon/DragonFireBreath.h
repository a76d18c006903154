#pragma once

#include "game/combat/hits/AttackHitInfo.h"
#include "game/combat/hits/UnarmedAttackGroup.h"

namespace Engine {
class ParticleSystem;
}

namespace Velmorian {

class CharacterHitbox;

/// One volume along the flame. Armed, it burns the first character that it may hurt and disarms itself. The hit is
/// magical fire, so a raised shield takes nothing off it.
class DragonFireBreathAttackTrigger final : public Component, public UnarmedAttackStatus {
public:
    static void Describe(Type<DragonFireBreathAttackTrigger>& type);

    const std::string& ID() const override { return m_id; }
    int Damage() const { return m_damage; }
    void SetDamage(int damage) { m_damage = damage; }
    bool IsArmed() const;

    void SetAttacker(Character* attacker) override { m_attacker = attacker; }
    void OnEnableCollision() override;
    void OnDisableCollision() override;

    void HandleCollision(CharacterHitbox& hitbox);
    AttackHitInfo GetAttackHitInfo(Character& defender) const;
    void ApplyDamage(Character& attacker, Character& defender, const AttackHitInfo& hit) const;

    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreate() override;

    std::string m_id;
    Ref<Collider> m_collider;
    Ref<Character> m_attacker;
    int m_damage = 0;
};

/// The dragon's flame: its volumes, armed together, and the fire that shows while they are.
class DragonFireBreath final : public UnarmedAttackGroup {
public:
    static void Describe(Type<DragonFireBreath>& type);

    /// Of every volume of the flame; other members keep their own.
    void SetDamage(int damage);

    void OnEnableCollision() override;
    void OnDisableCollision() override;

private:
    Ref<ParticleSystem> m_fireEffect;
};

/// Damage of a fire attack that no block softens, for the dragon's flame and fireballs. The number shows only when the
/// player is burnt, at `textPosition`.
void ApplyFireDamage(Character& attacker, Character& defender, int damage, const AttackHitInfo& hit, Vec3 textPosition);

}
