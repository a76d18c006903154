/*
 * Alters what weapon hits do while a warrior skill's animation plays. SwordSkill collects the
 * caster's swords at the start, sets their hit effect and trails, and calls Hook so that a
 * subclass can add its own subscriptions; at the end it undoes all of this. Execute and Spinner
 * replace the damage calculation, while Slasher and HeavySmash raise damage through a boost begun
 * before the base start and ended by the base end. Shieldbash follows the same pattern with the
 * shield. Each animation start therefore needs its matching end, or the changes stay on the
 * weapons.
 */
#include "game/combat/skills/warrior/WeaponSkills.h"

#include "game/combat/feedback/CameraShakes.h"
#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/hits/ShieldStatus.h"
#include "game/combat/hits/SwordStatus.h"
#include "game/core/characters/Character.h"
#include "game/core/classes/PlayerClass.h"

namespace Velmorian {

void SwordSkill::OnAnimationStart() {
    for (const GameObject* model : CasterClass().weaponModels) {
        // Empty model slots and models without a SwordStatus are skipped, so the skill works with
        // however many swords remain.
        auto* sword = model ? model->GetComponent<SwordStatus>() : nullptr;
        if (!sword) continue;
        sword->SetOverrideCharacterHitEffect(m_hitEffect);
        sword->SetShowTrails(true);
        Hook(*sword);
        m_swords.emplace_back(sword);
    }
}

void SwordSkill::OnAnimationEnd() {
    for (SwordStatus* sword : m_swords) {
        // A sword may have gone since the animation started, leaving its reference null.
        if (!sword) continue;
        // Removes by owner whatever Hook added, so a subclass may subscribe to these two events
        // without cleaning up. A subscription to any other event would outlive the animation.
        sword->CustomDamageSolver.RemoveAll(this);
        sword->CollidedWithCharacter.RemoveAll(this);
        sword->SetOverrideCharacterHitEffect(nullptr);
        sword->SetOverrideGenericHitEffect(nullptr);
        sword->SetShowTrails(false);
    }
    m_swords.clear();
    // Runs for every sword skill, including Spinner, which never begins a boost, so it must be
    // harmless without one.
    EndDamageBoost();
    PlayerSkill::OnAnimationEnd();
}

void SwordSkill::CreateHolders() {
    m_hitEffect = MakeEffect(m_hitEffectPrefab);
}

void Execute::Describe(Type<Execute>& type) {
    type.Field("healthForSuccessfulAttemp", &Execute::m_healthForSuccessfulAttemp);
    type.Field("damageMultiplierIfAttempFails", &Execute::m_damageMultiplierIfAttempFails);
    // SwordSkill has no Describe, so each subclass registers the inherited hit effect prefab
    // itself; Slasher does so under a different name.
    type.Field("hitEffectPrefab", &Execute::m_hitEffectPrefab);
}

void Execute::Hook(SwordStatus& sword) {
    sword.CustomDamageSolver.Add(this, &Execute::CalculateSustainedDamage);
}

void Execute::CalculateSustainedDamage(Character& defender, Character& attacker, AttackHitInfo hit,
                                       DamageResult& damage) {
    // The threshold is a share of full health. With a share of 0.25 and a maximum of 200 it is 50,
    // so a defender at exactly 50 is finished with 51 damage, shown as critical, while one at 51
    // takes the ordinary path below.
    if (defender.Health() <= ToInt(m_healthForSuccessfulAttemp * float(defender.Stats().MaxHealth()))) {
        damage = {defender.Health() + 1, true};
        defender.TakeDamage(&attacker, damage.finalDamage);
        return;
    }
    // The hit was passed by value, so lifting the block affects this calculation alone.
    hit.canBeBlocked = false;
    // The boost encloses just this calculation, so that it does not raise the caster's other
    // damage during the animation.
    BeginDamageBoost(m_damageMultiplierIfAttempFails);
    damage = RPGUtils::CalculateStandardDamage(defender, attacker, hit);
    EndDamageBoost();
}

void Spinner::Describe(Type<Spinner>& type) {
    type.Field("damage", &Spinner::m_damage);
    type.Field("hitEffectPrefab", &Spinner::m_hitEffectPrefab);
}

void Spinner::Hook(SwordStatus& sword) {
    sword.CustomDamageSolver.Add(this, &Spinner::CalculateSustainedDamage);
}

void Spinner::CalculateSustainedDamage(Character& defender, Character& attacker, const AttackHitInfo&,
                                       DamageResult& damage) {
    damage = RPGUtils::CalculateSkillDamage(defender, attacker, AttackType::Magical, m_damage, {}, 0);
}

void Slasher::Describe(Type<Slasher>& type) {
    type.Field("damageMultiplier", &Slasher::m_damageMultiplier);
    type.Field("hitImpactEffectPrefab", &Slasher::m_hitEffectPrefab);
}

void Slasher::OnAnimationStart() {
    Log::Info(this, "Start");
    BeginDamageBoost(m_damageMultiplier);
    SwordSkill::OnAnimationStart();
}

void Slasher::OnAnimationEnd() {
    Log::Info(this, "End");
    SwordSkill::OnAnimationEnd();
}

void Slasher::Hook(SwordStatus& sword) {
    sword.SetOverrideGenericHitEffect(m_hitEffect);
    // Registered under this skill although the lambda captures nothing, since
    // SwordSkill::OnAnimationEnd finds the subscription by its owner.
    sword.CollidedWithCharacter.Add(this, [] { ShakeCamera(Shake::SwordShake); });
}

void HeavySmash::Describe(Type<HeavySmash>& type) {
    type.Field("damageMultiplier", &HeavySmash::m_damageMultiplier);
    type.Field("stunDuration", &HeavySmash::m_stunDuration);
    type.Field("chanceToStun", &HeavySmash::m_chanceToStun);
    type.Field("stunRadius", &HeavySmash::m_stunRadius);
    type.Field("enemyMask", &HeavySmash::m_enemyMask);
    type.Field("fallbackStunEffectPrefab", &HeavySmash::m_fallbackStunEffectPrefab);
    type.Field("hitEffectPrefab", &HeavySmash::m_hitEffectPrefab);
    type.Field("groundImpactEffectPrefab", &HeavySmash::m_groundImpactEffectPrefab);
    type.Field("groundImpactOffset", &HeavySmash::m_groundImpactOffset);
}

void HeavySmash::OnAnimationStart() {
    BeginDamageBoost(m_damageMultiplier);
    SwordSkill::OnAnimationStart();
}

// Only stuns; the damage comes from the swords, whose hits are boosted from the start of the
// animation. HeavySmash needs no Hook for that.
void HeavySmash::OnExecute() {
    PlayAtCaster(m_groundImpactEffect, m_groundImpactOffset);
    StunEnemiesInFront();
    ShakeCamera(Shake::GroundShake);
}

void HeavySmash::StunEnemiesInFront() {
    for (const Ref<Character>& enemy : EnemiesWithin(Caster().Owner().Position(), m_stunRadius, m_enemyMask))
        ApplyStunEffect(*enemy,
                        {m_chanceToStun, m_stunDuration, SkillEffectSlot::HeavySmashStun, m_fallbackStunEffect});
}

void HeavySmash::CreateHolders() {
    // Creates the hit effect that SwordSkill::OnAnimationStart puts on the swords.
    SwordSkill::CreateHolders();
    m_fallbackStunEffect = MakeEffect(m_fallbackStunEffectPrefab);
    m_groundImpactEffect = MakeEffect(m_groundImpactEffectPrefab);
}

void Shieldbash::Describe(Type<Shieldbash>& type) {
    type.Field("damage", &Shieldbash::m_damage);
    type.Field("hitEffectPrefab", &Shieldbash::m_hitEffectPrefab);
}

void Shieldbash::OnAnimationStart() {
    const GameObject* model = CasterClass().shieldModel;
    // Looked up afresh on each bash, and null when there is no shield model or it has no
    // ShieldStatus. The animation then plays without effect, and OnAnimationEnd skips the clean-up
    // but still runs the base.
    m_shield = model ? model->GetComponent<ShieldStatus>() : nullptr;
    if (!m_shield) return;
    m_shield->CustomDamageSolver.Add(this, &Shieldbash::CalculateSustainedDamage);
    m_shield->SetOverrideCharacterHitEffect(m_hitEffect);
}

void Shieldbash::OnAnimationEnd() {
    if (m_shield) {
        m_shield->CustomDamageSolver.RemoveAll(this);
        m_shield->SetOverrideCharacterHitEffect(nullptr);
        // A bash that is cut short never gets to its disarming event.
        m_shield->OnDisableCollision();
    }
    PlayerSkill::OnAnimationEnd();
}

void Shieldbash::CreateHolders() {
    m_hitEffect = MakeEffect(m_hitEffectPrefab);
}

void Shieldbash::CalculateSustainedDamage(Character& defender, Character& attacker, DamageResult& damage) {
    damage = RPGUtils::CalculateSkillDamage(defender, attacker, AttackType::Magical, m_damage, {}, 0);
    // The shake sits in the damage solver, so it comes with each hit the shield resolves.
    ShakeCamera(Shake::SwordShake);
}

}
