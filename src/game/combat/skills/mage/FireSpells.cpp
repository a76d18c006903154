/*
 * Sets enemies burning in two ways. BurnDown does so through its Afflict hook, with a fixed damage
 * per second, while DeepBurn works directly on the current target and derives the rate from that
 * target's health. Both bundle chance, duration, effect slot and fallback effect for
 * ApplyBurningEffect.
 */
#include "game/combat/skills/mage/FireSpells.h"

#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/core/characters/Character.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

void Fireball::ReportMissing(std::string_view) const {
    ShotSkill::ReportMissing("SkilProjectileController");
}

void BurnDown::Describe(Type<BurnDown>& type) {
    // Fireball has no description of its own, so the fields come from its parent.
    type.Base<FireProjectileSkill>();
    type.Field("burnDamagePerSecond", &BurnDown::m_burnDamagePerSecond);
    type.Field("burnDuration", &BurnDown::m_burnDuration);
    type.Field("chanceToBurn", &BurnDown::m_chanceToBurn);
    type.Field("fallbackBurnEffectPrefab", &BurnDown::m_fallbackBurnEffectPrefab);
}

void BurnDown::CreateHolders() {
    // The override replaces the parent's method, so the parent's own holders are made by this
    // call.
    FireProjectileSkill::CreateHolders();
    m_fallbackBurnEffect = MakeEffect(m_fallbackBurnEffectPrefab);
}

void BurnDown::Afflict(Character& enemy) {
    ApplyBurningEffect(enemy, {m_chanceToBurn, m_burnDuration, SkillEffectSlot::BurnDown, m_fallbackBurnEffect},
                       m_burnDamagePerSecond);
}

void DeepBurn::Describe(Type<DeepBurn>& type) {
    type.Field("damage", &DeepBurn::m_damage);
    type.Field("burnDuration", &DeepBurn::m_burnDuration);
    type.Field("chanceToBurn", &DeepBurn::m_chanceToBurn);
    type.Field("fallbackBurnEffectPrefab", &DeepBurn::m_fallbackBurnEffectPrefab);
}

void DeepBurn::OnExecute() {
    if (Character* target = Player().GetCombatController().CurrentTarget())
        ApplyBurningEffect(*target, {m_chanceToBurn, m_burnDuration, SkillEffectSlot::DeepBurn, m_fallbackBurnEffect},
                           DamagePerSecond(*target));
    // Reached with or without a target. The cast does not wait for the burn to end.
    Expire();
}

void DeepBurn::CreateHolders() {
    m_fallbackBurnEffect = MakeEffect(m_fallbackBurnEffectPrefab);
}

// Spreads the share of health over the burn. With m_damage 20, 500 full health and a duration of
// 4, the total is 100 and the result 25. A duration of zero or less gives 0 and avoids the
// division.
int DeepBurn::DamagePerSecond(const Character& target) const {
    const int total = ToInt(float(m_damage) / 100.0f * float(target.Stats().MaxHealth()));
    return m_burnDuration > 0.0f ? ToInt(float(total) / m_burnDuration) : 0;
}

}
