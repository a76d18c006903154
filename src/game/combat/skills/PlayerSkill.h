#pragma once

#include "game/combat/skills/OverrideSkillEffects.h"
#include "game/combat/skills/SkillInstance.h"
#include "game/core/characters/RPGUtils.h"

#include <vector>

namespace Engine {
class Material;
}

namespace Velmorian {

class CombatProjectile;
class DamageMultiplierBuff;
class PlayerClass;
class PlayerController;
class PooledParticleEffect;

/// What the hero's skills have in common: the caster, holders that go with the instance, and the steps that hurt.
/// To a skill, an enemy is anyone whom the hero may hurt, neutrals included.
class PlayerSkill : public SkillInstance {
public:
    void OnCreate() final;

protected:
    /// Makes the holders, once. A later rank keeps them, whatever templates it names.
    virtual void CreateHolders() {}
    /// None without a template.
    CombatVisualEffect* MakeEffect(const GameObject* prefab);
    CombatProjectile* MakeProjectile(const GameObject* prefab);
    void OnCleanup() override;

    /// False once the scene has ended, which the instance outlasts by a frame. The next three need a caster.
    bool HasCaster() const { return m_player != nullptr; }
    PlayerController& Player() const { return *m_player; }
    Character& Caster() const;
    PlayerClass& CasterClass() const;
    /// The position of the caster's target, or without one its own.
    Vec3 AimedPosition() const;

    /// The object's character, if that is an enemy.
    Character* EnemyOn(const GameObject* object) const;
    /// One entry for each hitbox in the sphere.
    std::vector<Ref<Character>> EnemiesWithin(Vec3 centre, float radius, LayerMask layers) const;

    /// Skill damage with its number. The dead take none, so that nobody dies twice.
    std::optional<DamageResult> DoDamageToCharacter(Character& enemy, int magicalDamage);
    std::optional<DamageResult> DoDamageToCharacter(Character& enemy, ElementalDamage element, int damage);
    /// Makes the enemy the caster's target if it has none.
    void OfferTarget(Character& enemy) const;

    /// A condition that takes hold by chance, against the enemy's resistance.
    struct Affliction {
        int chance = 0;
        float duration = 0.0f;
        SkillEffectSlot slot = {};
        CombatVisualEffect* fallbackEffect = nullptr;  ///< Shown unless the enemy has its own for the slot.
    };
    enum class IfFrozen { Keep, Restart };

    void ApplyStunEffect(Character& enemy, const Affliction& stun) const;
    void ApplyBurningEffect(Character& enemy, const Affliction& burn, int damagePerSecond) const;
    void ApplyPoisonEffect(Character& enemy, const Affliction& poison, int damagePerSecond) const;
    static void ApplyFreezingEffect(Character& enemy, int chance, float duration, Material* ice, IfFrozen ifFrozen);
    void ApplyKnockDownStatus(Character& enemy, float duration) const;

    /// Raises all of the caster's damage, unseen and unsaved, until EndDamageBoost.
    void BeginDamageBoost(int percent);
    void EndDamageBoost();

    /// Both do nothing without an effect. The second takes a point in the caster's frame.
    static void PlayAt(CombatVisualEffect* effect, Vec3 position);
    void PlayAtCaster(CombatVisualEffect* effect, Vec3 offset) const;

private:
    std::optional<DamageResult> Hurt(Character& enemy, std::optional<AttackType> kind, int damage,
                                     std::optional<ElementalDamage> element, int elementalDamage);
    virtual void ShowDamage(Character& enemy, DamageResult damage);

    Ref<PlayerController> m_player;
    std::vector<Ref<GameObject>> m_holders;
    std::shared_ptr<DamageMultiplierBuff> m_damageBuff;
};

}
