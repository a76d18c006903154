/*
 * Resolves what the bow skills do when a shot lands: freeze an area, poison or stun one target, or
 * deal a single hit that the shot camera may follow. IceShot and PoisonShot are handed the
 * character struck and test it with EnemyOn themselves, whereas Shackle and DeadlyShot receive an
 * enemy pointer that may be null. Fallback effects are built from their prefabs in CreateHolders
 * and passed along at impact. Shackle and DeadlyShot also extend Watch, running the base version
 * first and continuing only while the shot is still under way.
 */
#include "game/combat/skills/ranger/BowSkills.h"

#include "engine/render/Material.h"
#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/feedback/DamagePopupManager.h"
#include "game/combat/feedback/shot_camera/DeadlyShotProjectile.h"
#include "game/combat/projectiles/SkillProjectileController.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void IceShot::Describe(Type<IceShot>& type) {
    type.Base<ArrowSkill>();
    type.Field("freezeDuration", &IceShot::m_freezeDuration);
    type.Field("chanceToFreeze", &IceShot::m_chanceToFreeze);
    type.Field("areaOfEffect", &IceShot::m_areaOfEffect);
    type.Field("areaOfEffectMask", &IceShot::m_areaOfEffectMask);
    type.Field("iceMaterial", &IceShot::m_iceMaterial);
}

void IceShot::OnImpact(Character& struck) {
    // Striking anyone but an enemy ends the skill here, with neither an impact effect nor a
    // freeze.
    if (!EnemyOn(&struck.Owner())) return;
    const Vec3 centre = struck.Owner().Position();
    PlayImpact(centre);
    // The struck enemy gets no call of its own, so it freezes only if this search finds it; the
    // radius and mask must therefore cover it as well.
    for (const Ref<Character>& enemy : EnemiesWithin(centre, m_areaOfEffect, m_areaOfEffectMask))
        ApplyFreezingEffect(*enemy, m_chanceToFreeze, m_freezeDuration, m_iceMaterial, IfFrozen::Restart);
}

void PoisonShot::Describe(Type<PoisonShot>& type) {
    type.Base<ArrowSkill>();
    type.Field("poisonDuration", &PoisonShot::m_poisonDuration);
    type.Field("chanceToPoison", &PoisonShot::m_chanceToPoison);
    type.Field("poisonDamagePerSecond", &PoisonShot::m_poisonDamagePerSecond);
    type.Field("fallbackPoisonEffectPrefab", &PoisonShot::m_fallbackPoisonEffectPrefab);
}

void PoisonShot::CreateHolders() {
    ArrowSkill::CreateHolders();
    m_fallbackPoisonEffect = MakeEffect(m_fallbackPoisonEffectPrefab);
}

void PoisonShot::OnImpact(Character& struck) {
    if (EnemyOn(&struck.Owner()))
        ApplyPoisonEffect(struck,
                          {m_chanceToPoison, m_poisonDuration, SkillEffectSlot::PoisonShot, m_fallbackPoisonEffect},
                          m_poisonDamagePerSecond);
    // Played for whichever character was struck, even one that EnemyOn rejected and that cannot be
    // poisoned.
    PlayImpact(struck.Owner().Position());
}

void Shackle::Describe(Type<Shackle>& type) {
    type.Base<ShotSkill>();
    type.Field("damage", &Shackle::m_damage);
    type.Field("stunDuration", &Shackle::m_stunDuration);
    type.Field("chanceToStun", &Shackle::m_chanceToStun);
    type.Field("fallbackStunEffectPrefab", &Shackle::m_fallbackStunEffectPrefab);
}

void Shackle::CreateHolders() {
    ProjectileSkill::CreateHolders();
    m_fallbackStunEffect = MakeEffect(m_fallbackStunEffectPrefab);
}

void Shackle::Watch(GameObject& projectile) {
    ProjectileSkill::Watch(projectile);
    // Tested after the base call, because the shot may no longer be under way once that returns.
    if (IsUnderWay()) Log::Info("Fired Event:{}", projectile.GetName());
}

void Shackle::OnImpact(Character* enemy, Vec3) {
    // Needs a shot that is still being watched. It precedes the null test, so impacts without an
    // enemy are logged too.
    Log::Info("Collision Event:{}", WatchedShot()->Owner().GetName());
    if (!enemy) return;
    DoDamageToCharacter(*enemy, m_damage);
    ApplyStunEffect(*enemy, {m_chanceToStun, m_stunDuration, SkillEffectSlot::ShackleStun, m_fallbackStunEffect});
}

void DeadlyShot::Describe(Type<DeadlyShot>& type) {
    type.Base<ShotSkill>();
    type.Field("damage", &DeadlyShot::m_damage);
    type.Field("slowMotionChance", &DeadlyShot::m_slowMotionChance);
}

void DeadlyShot::Watch(GameObject& projectile) {
    // The skill subscribes first, so that the camera sees its target after the damage.
    ProjectileSkill::Watch(projectile);
    if (!IsUnderWay()) return;
    auto* driver = projectile.GetComponent<DeadlyShotProjectile>();
    // The damage does not depend on this component: the skill has already subscribed, so only the
    // camera's part is lost.
    if (!driver) return ReportMissing("DeadlyShotProjectile");
    // Set before OnFired, so that the chance is in place when the driver starts its work.
    driver->SetSlowMotionChance(m_slowMotionChance);
    driver->OnFired();
}

void DeadlyShot::OnImpact(Character* enemy, Vec3 position) {
    // Without an enemy nothing happens at all, not even the impact effect.
    if (!enemy) return;
    PlayImpact(position);
    DoDamageToCharacter(*enemy, m_damage);
    OfferTarget(*enemy);
}

void DeadlyShot::ShowDamage(Character& enemy, DamageResult damage) {
    DamagePopupManager::ShowStandard(enemy.Owner(), damage.finalDamage, damage.isCritical);
}

}
