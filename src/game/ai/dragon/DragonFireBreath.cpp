/*
 * Turns contact with the flame into fire damage. The group switches its triggers on and off
 * together with the visible effect. A trigger that touches a hitbox checks both characters, rolls
 * the hit, applies the damage and switches itself off, so it strikes once per enabling.
 */
#include "game/ai/dragon/DragonFireBreath.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/combat/feedback/CombatTextSystem.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/core/characters/Character.h"
#include "game/core/characters/RPGUtils.h"

namespace Velmorian {

// Does nothing to a defender already at 0 health or below, and shows the amount as combat text
// only for a defender tagged as the player.
void ApplyFireDamage(Character& attacker, Character& defender, int damage, const AttackHitInfo& hit,
                     Vec3 textPosition) {
    if (defender.Health() <= 0) return;
    const DamageResult dealt = RPGUtils::CalculateStandardDamage(defender, attacker, hit, AttackType::Magical, 0,
                                                                 ElementalDamage::Fire, damage);
    if (defender.Owner().HasTag("Player"))
        CombatTextSystem::CreateCombatText({.amount = dealt.finalDamage,
                                            .position = textPosition,
                                            .isCritical = dealt.isCritical,
                                            .isPlayerDamage = true});
}

void DragonFireBreathAttackTrigger::Describe(Type<DragonFireBreathAttackTrigger>& type) {
    type.Field("id", &DragonFireBreathAttackTrigger::m_id);
}

bool DragonFireBreathAttackTrigger::IsArmed() const {
    return m_collider && m_collider->IsEnabled();
}

void DragonFireBreathAttackTrigger::OnCreate() {
    m_collider = GetComponent<Collider>();
    if (m_collider) m_collider->SetEnabled(false);
    // Damage set before this runs is lost, so SetDamage must come after creation.
    m_damage = 0;
}

void DragonFireBreathAttackTrigger::OnEnableCollision() {
    if (m_collider) m_collider->SetEnabled(true);
}

void DragonFireBreathAttackTrigger::OnDisableCollision() {
    if (m_collider) m_collider->SetEnabled(false);
}

void DragonFireBreathAttackTrigger::OnTriggerEnter(Collider& other) {
    // A contact reported while the collider is off, or before an attacker is known, is dropped.
    if (!IsArmed() || !m_attacker) return;
    if (auto* hitbox = other.GetComponent<CharacterHitbox>()) HandleCollision(*hitbox);
}

void DragonFireBreathAttackTrigger::HandleCollision(CharacterHitbox& hitbox) {
    Character* defender = hitbox.GetCharacter();
    // Skips the dragon's own hitboxes and characters it may not hurt; such contacts leave the
    // trigger armed for someone else.
    if (!m_attacker || !defender || defender == m_attacker || !RPGUtils::IsAllowedToDoDamage(m_attacker, defender))
        return;
    const AttackHitInfo hit = GetAttackHitInfo(*defender);
    ApplyDamage(*m_attacker, *defender, hit);
    // Without this, a body with several hitboxes could be burned by the same trigger several times
    // in one breath.
    OnDisableCollision();
    // The flame tells nobody that it struck: a blade's message would set the struck one turning and staggering.
    hitbox.OnHit(hit);
}

// Needs an attacker to be set, which HandleCollision tests before calling.
AttackHitInfo DragonFireBreathAttackTrigger::GetAttackHitInfo(Character& defender) const {
    return AttackHitInfo::Roll(*m_attacker, defender, Owner().Position(), Quat(), false);
}

void DragonFireBreathAttackTrigger::ApplyDamage(Character& attacker, Character& defender,
                                                const AttackHitInfo& hit) const {
    ApplyFireDamage(attacker, defender, m_damage, hit, Owner().Position());
}

void DragonFireBreath::Describe(Type<DragonFireBreath>& type) {
    type.Base<UnarmedAttackGroup>();
    type.Field("fireEffect", &DragonFireBreath::m_fireEffect);
}

void DragonFireBreath::SetDamage(int damage) {
    // The group holds members by their base type, and those that are not flame triggers keep their
    // own damage.
    for (UnarmedAttackStatus* member : UnarmedAttackTriggers())
        if (auto* trigger = dynamic_cast<DragonFireBreathAttackTrigger*>(member)) trigger->SetDamage(damage);
}

// The base call arms the triggers and the effect is only what is seen, so a flame without an
// effect still burns.
void DragonFireBreath::OnEnableCollision() {
    UnarmedAttackGroup::OnEnableCollision();
    if (m_fireEffect) m_fireEffect->Play();
}

void DragonFireBreath::OnDisableCollision() {
    UnarmedAttackGroup::OnDisableCollision();
    if (m_fireEffect) m_fireEffect->Stop();
}

}
