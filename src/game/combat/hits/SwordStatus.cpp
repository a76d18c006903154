/*
 * Adds a trail, swing events and damage to the arming and hit sequence of MeleeStatus. The two
 * collision methods frame a swing, and a landed hit calls DealDamage and then OnHitLanded.
 */
#include "game/combat/hits/SwordStatus.h"

#include "engine/effects/TrailRenderer.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void SwordStatus::Describe(Type<SwordStatus>& type) {
    type.Base<AttackStatus>();
    type.Field("trailRenderer", &SwordStatus::m_trailRenderer);
    type.Field("onSwingStart", &SwordStatus::m_onSwingStart);
    type.Field("onSwingEnd", &SwordStatus::m_onSwingEnd);
}

void SwordStatus::OnEnableCollision() {
    SetTrailEmitting(m_showTrails);
    MeleeStatus::OnEnableCollision();
    m_onSwingStart();
}

// MeleeStatus also calls this when the weapon is disabled, so the end event can come without a
// swing. A landed hit disarms the collider without it, and the trail stays as it is until the
// swing ends.
void SwordStatus::OnDisableCollision() {
    SetTrailEmitting(false);
    MeleeStatus::OnDisableCollision();
    m_onSwingEnd();
}

void SwordStatus::OnEnable() {
    // The trail choice and the effect overrides are dropped at each enabling, so they have to be
    // set after it.
    m_showTrails = false;
    SetTrailEmitting(false);
    SetOverrideCharacterHitEffect(nullptr);
    SetOverrideGenericHitEffect(nullptr);
}

void SwordStatus::OnTouched(const Character& character) {
    Log::Info(this, "{}", character.Owner().GetName());
}

void SwordStatus::DealDamage(Character& defender, const AttackHitInfo& hit) {
    Log::Info(this, "AttackHitInfo");
    DamageResult damage;
    if (CustomDamageSolver.HasListeners())
        CustomDamageSolver(defender, *hit.attacker, hit, damage);
    else
        damage = RPGUtils::CalculateStandardDamage(defender, *hit.attacker, hit);
    ReportDamage(defender, damage);
    Log::Info(this, "{}", damage.finalDamage);
}

void SwordStatus::OnHitLanded(Character& defender) {
    CollidedWithCharacter(defender.Owner());
}

void SwordStatus::SetTrailEmitting(bool emitting) {
    if (m_trailRenderer) m_trailRenderer->SetEmitting(emitting);
}

}
