/*
 * Follows each meteor from its launch to its end. Watch subscribes to a meteor's collision and
 * expiry, and the handler that runs first unsubscribes from both, so one meteor gives one outcome.
 * A collision may hurt and burn an enemy and picks an effect by what was hit, while an expiry only
 * plays the disintegration.
 */
#include "game/combat/skills/mage/SkyOnFire.h"

#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/projectiles/SkillProjectileController.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void SkyOnFire::Describe(Type<SkyOnFire>& type) {
    type.Base<BarrageSkill>();
    type.Field("burnDamagePerSecond", &SkyOnFire::m_burnDamagePerSecond);
    type.Field("burnDuration", &SkyOnFire::m_burnDuration);
    type.Field("chanceToBurn", &SkyOnFire::m_chanceToBurn);
    // This field and the next three fill members inherited from BarrageSkill, under the meteor
    // names.
    type.Field("meteorSpawnRadius", &SkyOnFire::m_spawnRadius);
    type.Field("meteorSpawnHeight", &SkyOnFire::m_spawnHeight);
    type.Field("meteorSpawnInterval", &SkyOnFire::m_spawnInterval);
    type.Field("meteorPrefab", &SkyOnFire::m_projectilePrefab);
    type.Field("fallbackBurnEffectPrefab", &SkyOnFire::m_fallbackBurnEffectPrefab);
    type.Field("meteorImpactEffectPrefab", &SkyOnFire::m_meteorImpactEffectPrefab);
    type.Field("meteorDisintegrateEffectPrefab", &SkyOnFire::m_meteorDisintegrateEffectPrefab);
}

void SkyOnFire::CreateHolders() {
    BarrageSkill::CreateHolders();
    m_fallbackBurnEffect = MakeEffect(m_fallbackBurnEffectPrefab);
    m_meteorImpactEffect = MakeEffect(m_meteorImpactEffectPrefab);
    m_meteorDisintegrateEffect = MakeEffect(m_meteorDisintegrateEffectPrefab);
}

Vec3 SkyOnFire::DrawBearing() const {
    // Drawn in separate statements, because C++ leaves the order of evaluation of constructor
    // arguments in parentheses open. Draws of 0.3 and 0.4 give the bearing (0.6, 0, 0.8).
    const float x = Random::Value();
    const float z = Random::Value();
    return Normalized(Vec3(x, 0.0f, z));
}

void SkyOnFire::Watch(GameObject& shot) {
    auto* meteor = shot.GetComponent<SkillProjectileController>();
    // A shot without this component still flies, but can do no damage through this skill.
    if (!meteor) return;
    meteor->Collided.Add(this, &SkyOnFire::HandleMeteorCollided);
    meteor->Expired.Add(this, &SkyOnFire::HandleMeteorExpired);
}

void SkyOnFire::Unwatch(SkillProjectileController& meteor) {
    meteor.Collided.RemoveAll(this);
    meteor.Expired.RemoveAll(this);
}

void SkyOnFire::HandleMeteorCollided(SkillProjectileController& meteor, GameObject& other) {
    // Must come before the rest: if the meteor expires after its hit, HandleMeteorExpired would
    // otherwise play a second effect.
    Unwatch(meteor);
    if (Character* enemy = EnemyOn(&other)) {
        DoDamageToCharacter(*enemy, ElementalDamage::Fire, m_damage);
        ApplyBurningEffect(*enemy,
                           {m_chanceToBurn, m_burnDuration, SkillEffectSlot::SkyOnFireStun, m_fallbackBurnEffect},
                           m_burnDamagePerSecond);
        OfferTarget(*enemy);
    }
    // Asks for any Character, not just an enemy, so one that EnemyOn rejects takes no damage but
    // still gets the disintegration. Everything else gets the impact.
    PlayAt(other.GetComponent<Character>() ? m_meteorDisintegrateEffect : m_meteorImpactEffect,
           meteor.Owner().Position());
}

void SkyOnFire::HandleMeteorExpired(SkillProjectileController& meteor) {
    Unwatch(meteor);
    // A meteor also expires when its scene ends under it, and then there is nowhere to play an effect.
    if (meteor.IsActiveAndEnabled()) PlayAt(m_meteorDisintegrateEffect, meteor.Owner().Position());
}

}
