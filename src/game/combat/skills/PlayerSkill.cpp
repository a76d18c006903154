/*
 * Carries the steps that the hero's skills share, from finding enemies to hurting them and leaving
 * conditions on them. OnCreate looks up the player and lets the subclass make its holders;
 * OnCleanup destroys these and ends any damage boost. Damage passes from either
 * DoDamageToCharacter through Hurt to ShowDamage, which a subclass may replace. Stun, burning,
 * poison and freezing are first rolled against a resistance. Whatever goes through Caster needs
 * the player to be there, which HasCaster tests.
 */
#include "game/combat/skills/PlayerSkill.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/feedback/CombatTextSystem.h"
#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/combat/projectiles/CombatProjectile.h"
#include "game/combat/projectiles/CombatUtils.h"
#include "game/combat/status/DamageOverTimeStatus.h"
#include "game/combat/status/FreezeStatus.h"
#include "game/combat/status/HinderingStatuses.h"
#include "game/core/characters/Buffs.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

namespace {

// An enemy without the component, or with nothing set for this slot, gets the fallback, which may
// itself be null.
CombatVisualEffect* EffectFor(const Character& enemy, SkillEffectSlot slot, CombatVisualEffect* fallback) {
    const auto* overrides = enemy.GetComponent<OverrideSkillEffects>();
    CombatVisualEffect* own = overrides ? overrides->Effect(slot) : nullptr;
    return own ? own : fallback;
}

}

// The player is looked up before CreateHolders, so an override can already use the caster.
void PlayerSkill::OnCreate() {
    m_player = PlayerController::GetInstance();
    CreateHolders();
}

CombatVisualEffect* PlayerSkill::MakeEffect(const GameObject* prefab) {
    CombatVisualEffect* effect = CombatUtils::InstantiateVisualEffect(prefab);
    // Being listed in m_holders is what gets the effect's object destroyed in OnCleanup.
    if (effect) m_holders.emplace_back(effect->Owner());
    return effect;
}

CombatProjectile* PlayerSkill::MakeProjectile(const GameObject* prefab) {
    CombatProjectile* projectile = CombatUtils::InstantiateProjectile(prefab);
    if (projectile) m_holders.emplace_back(projectile->Owner());
    return projectile;
}

void PlayerSkill::OnCleanup() {
    // The buff sits on the caster and not on a holder, so destroying the holders would not end it.
    EndDamageBoost();
    for (GameObject* holder : m_holders) Destroy(holder);
}

Character& PlayerSkill::Caster() const {
    return m_player->GetCharacter();
}

PlayerClass& PlayerSkill::CasterClass() const {
    return *m_player->CurrentClass();
}

Vec3 PlayerSkill::AimedPosition() const {
    const Character* target = m_player->GetCombatController().CurrentTarget();
    return (target ? *target : Caster()).Owner().Position();
}

Character* PlayerSkill::EnemyOn(const GameObject* object) const {
    Character* character = object ? object->GetComponent<Character>() : nullptr;
    // The rule is asked even about a null character; the result is then null whatever it answers.
    return RPGUtils::IsAllowedToDoDamage(&Caster(), character) ? character : nullptr;
}

// An enemy with three hitboxes in the sphere is listed three times, so a caller that wants one hit
// per enemy must drop the repeats. Colliders without a hitbox, and hitboxes of anyone who is no
// enemy, are passed over.
std::vector<Ref<Character>> PlayerSkill::EnemiesWithin(Vec3 centre, float radius, LayerMask layers) const {
    std::vector<Ref<Character>> enemies;
    for (const Collider* collider : Physics::OverlapSphere(centre, radius, layers)) {
        const CharacterHitbox* hitbox = CharacterHitbox::Of(*collider);
        if (Character* enemy = hitbox ? EnemyOn(hitbox->Root()) : nullptr) enemies.emplace_back(enemy);
    }
    return enemies;
}

// Leaves the element empty, as the other overload leaves the attack type empty, so one call deals
// either magical or elemental damage.
std::optional<DamageResult> PlayerSkill::DoDamageToCharacter(Character& enemy, int magicalDamage) {
    return Hurt(enemy, AttackType::Magical, magicalDamage, {}, 0);
}

std::optional<DamageResult> PlayerSkill::DoDamageToCharacter(Character& enemy, ElementalDamage element, int damage) {
    return Hurt(enemy, {}, 0, element, damage);
}

void PlayerSkill::OfferTarget(Character& enemy) const {
    CombatController& combat = m_player->GetCombatController();
    if (!combat.CurrentTarget()) combat.SetCurrentTarget(&enemy);
}

void PlayerSkill::ApplyStunEffect(Character& enemy, const Affliction& stun) const {
    // The roll comes before GetOrAddComponent, so a resisted stun adds no component. An enemy that
    // already has a StunStatus gets the new stun on that same one.
    if (!CharacterStatus::TakesHold(stun.chance, enemy.Stats().StunResistance())) return;
    enemy.Owner().GetOrAddComponent<StunStatus>().OnApplyEffect(
        &Caster(), EffectFor(enemy, stun.slot, stun.fallbackEffect), stun.duration);
}

void PlayerSkill::ApplyBurningEffect(Character& enemy, const Affliction& burn, int damagePerSecond) const {
    if (!CharacterStatus::TakesHold(burn.chance, enemy.Stats().FireResistance())) return;
    enemy.Owner().GetOrAddComponent<BurnStatus>().OnApplyEffect(enemy, &Caster(), damagePerSecond, burn.duration,
                                                                EffectFor(enemy, burn.slot, burn.fallbackEffect));
}

void PlayerSkill::ApplyPoisonEffect(Character& enemy, const Affliction& poison, int damagePerSecond) const {
    if (!CharacterStatus::TakesHold(poison.chance, enemy.Stats().PoisonResistance())) return;
    enemy.Owner().GetOrAddComponent<PoisonStatus>().OnApplyEffect(enemy, &Caster(), damagePerSecond, poison.duration,
                                                                  EffectFor(enemy, poison.slot, poison.fallbackEffect));
}

void PlayerSkill::ApplyFreezingEffect(Character& enemy, int chance, float duration, Material* ice, IfFrozen ifFrozen) {
    if (!CharacterStatus::TakesHold(chance, enemy.Stats().IceResistance())) return;
    auto& freeze = enemy.Owner().GetOrAddComponent<FreezeStatus>();
    // Under Keep, a hit on a frozen enemy changes nothing, even if its own duration is longer than
    // the time left.
    if (!freeze.IsActive() || ifFrozen == IfFrozen::Restart) freeze.OnApplyEffect(ice, duration);
}

// Nothing is rolled here, so a caller that wants a chance has to test it first.
void PlayerSkill::ApplyKnockDownStatus(Character& enemy, float duration) const {
    enemy.Owner().GetOrAddComponent<KnockDownStatus>().OnApplyEffect(&Caster(), duration, Caster().Owner().Position());
}

void PlayerSkill::BeginDamageBoost(int percent) {
    // m_damageBuff is the only handle on the buff, so an earlier one has to go before the handle
    // is overwritten, or it would stay on the caster.
    EndDamageBoost();
    m_damageBuff = std::make_shared<DamageMultiplierBuff>();
    m_damageBuff->SetHideInUI(true);
    m_damageBuff->SetCanBeSaved(false);
    // A percent of 25 becomes 0.25.
    m_damageBuff->SetDamageMultiplier(float(percent) / 100.0f);
    Caster().AddBuff(m_damageBuff);
}

void PlayerSkill::EndDamageBoost() {
    // Emptying the member first makes a second call harmless, which matters because several paths
    // end the boost.
    const auto buff = std::exchange(m_damageBuff, nullptr);
    if (!buff) return;
    // After a class switch it is on another class, which drops it at its next update.
    buff->Expire();
    if (HasCaster()) Caster().RemoveBuff(buff);
}

void PlayerSkill::PlayAt(CombatVisualEffect* effect, Vec3 position) {
    if (effect) effect->Play(position);
}

void PlayerSkill::PlayAtCaster(CombatVisualEffect* effect, Vec3 offset) const {
    // The offset turns with the caster, so it stays on the same side of the body whichever way
    // that faces.
    PlayAt(effect, Caster().Owner().TransformPoint(offset));
}

std::optional<DamageResult> PlayerSkill::Hurt(Character& enemy, std::optional<AttackType> kind, int damage,
                                              std::optional<ElementalDamage> element, int elementalDamage) {
    // The empty result lets a caller tell a hit on the dead, which shows no number, from a hit
    // that did 0 damage.
    if (enemy.Health() <= 0) return {};
    const DamageResult result = RPGUtils::CalculateSkillDamage(enemy, Caster(), kind, damage, element, elementalDamage);
    ShowDamage(enemy, result);
    return result;
}

void PlayerSkill::ShowDamage(Character& enemy, DamageResult damage) {
    CombatTextSystem::CreateCombatText({damage.finalDamage, enemy.Owner().Position(), damage.isCritical});
}

}
