/*
 * Applies the rifle skills' hits: Blast strikes an enemy and those around it, Incinerate works
 * through a row of hits, and PrecisionShot strikes one enemy and may stun it. Blast and
 * PrecisionShot act on a single HitInfo and play their impact effect whatever was hit, while
 * damage and the offered target require EnemyOn to find an enemy.
 */
#include "game/combat/skills/ranger/RifleSkills.h"

#include "engine/ai/CreatureAI.h"
#include "game/combat/feedback/CameraShakes.h"
#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/status/HinderingStatuses.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void Blast::Describe(Type<Blast>& type) {
    type.Base<BulletSkill>();
    type.Field("slowDownDuration", &Blast::m_slowDownDuration);
    type.Field("slowDownPercentage", &Blast::m_slowDownPercentage);
    type.Field("chanceToSlowDown", &Blast::m_chanceToSlowDown);
    type.Field("areaOfEffect", &Blast::m_areaOfEffect);
    type.Field("areaOfEffectMask", &Blast::m_areaOfEffectMask);
}

void Blast::OnImpact(const HitInfo& hit) {
    if (Character* struck = EnemyOn(hit.gameObject)) {
        Strike(*struck);
        OfferTarget(*struck);
        // The burst needs a direct hit on an enemy; a bullet that meets a wall only shows its
        // impact and shakes the camera.
        StrikeAround(hit.point, *struck);
    }
    PlayImpact(hit.point);
    ShakeCamera(Shake::GroundShake);
}

void Blast::StrikeAround(Vec3 centre, const Character& alreadyStruck) {
    // The search may return the enemy already struck, which is skipped so that it is not damaged
    // and slowed twice by one bullet.
    for (const Ref<Character>& enemy : EnemiesWithin(centre, m_areaOfEffect, m_areaOfEffectMask))
        if (enemy && enemy != &alreadyStruck) Strike(*enemy);
}

void Blast::Strike(Character& enemy) {
    DoDamageToCharacter(enemy, m_damage);
    ApplySlowDownEffect(enemy);
}

void Blast::ApplySlowDownEffect(Character& enemy) const {
    // With a chance of 30, rolls 0 to 29 succeed; 0 never does and 100 always does.
    if (Random::Range(0, 100) < m_chanceToSlowDown)
        enemy.Owner().GetOrAddComponent<SlowDownStatus>().OnApplyEffect(&Caster(), m_slowDownDuration,
                                                                        m_slowDownPercentage);
}

// Relies on the hits being in the order of the bullet's path. For an ally, an enemy, a wall and a
// second enemy, impacts play at the first three, only the first enemy is hurt, and the wall ends
// the loop.
void Incinerate::OnPierce(std::span<const HitInfo> hits) {
    for (const HitInfo& hit : hits) {
        PlayImpact(hit.point);
        if (!hit.gameObject->GetComponent<Character>()) return;
        if (Character* enemy = EnemyOn(hit.gameObject)) {
            DoDamageToCharacter(*enemy, m_damage);
            OfferTarget(*enemy);
        }
    }
}

void PrecisionShot::Describe(Type<PrecisionShot>& type) {
    type.Base<BulletSkill>();
    type.Field("stunDuration", &PrecisionShot::m_stunDuration);
    type.Field("chanceToStun", &PrecisionShot::m_chanceToStun);
    type.Field("fallbackStunEffectPrefab", &PrecisionShot::m_fallbackStunEffectPrefab);
}

void PrecisionShot::CreateHolders() {
    BulletSkill::CreateHolders();
    m_fallbackStunEffect = MakeEffect(m_fallbackStunEffectPrefab);
}

void PrecisionShot::OnImpact(const HitInfo& hit) {
    if (Character* enemy = EnemyOn(hit.gameObject)) {
        const auto damage = DoDamageToCharacter(*enemy, m_damage);
        // A creature's AI is told the final damage separately, and only when the damage call
        // returned a result.
        if (auto* creature = enemy->GetComponent<CreatureAI>(); creature && damage)
            creature->Damage(damage->finalDamage, AttackerKind::Player, nullptr);
        ApplyStunEffect(*enemy,
                        {m_chanceToStun, m_stunDuration, SkillEffectSlot::PrecisionShotStun, m_fallbackStunEffect});
        OfferTarget(*enemy);
    }
    PlayImpact(hit.point);
}

}
