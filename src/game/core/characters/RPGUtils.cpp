/*
 * Computes the role-playing rules: derived statistics, damage, reductions, level thresholds and
 * faction relations. An attack first gathers raw damage scaled by the attacker's power, then
 * Strike applies reductions, multiplier, critical and block in that order and hands the result to
 * the defender. The formulas that take a character read its statistics and end in the same private
 * helpers as those that take plain numbers, so the two agree.
 */
#include "game/core/characters/RPGUtils.h"

#include "game/combat/hits/AttackHitInfo.h"
#include "game/core/characters/Buff.h"
#include "game/core/characters/Character.h"
#include "game/core/characters/CharacterAttributes.h"
#include "game/core/characters/FactionSettings.h"
#include "game/core/items/EquipableItem.h"
#include "game/core/utility/Arithmetic.h"

#include <array>

namespace Velmorian {
namespace {

using Stat = CharacterStatID;

// Links an element with the two statistics and the status effect that belong to it, so loops over
// elements need no switch.
struct ElementStats {
    ElementalDamage element;
    Stat damage;
    Stat resistance;
    StatusEffect effect;
};

// The position of a row is also the index into Damage::elemental, and the size of this array sets
// the size of that one.
constexpr std::array<ElementStats, 4> ELEMENTS{{
    {ElementalDamage::Fire, Stat::FireDamage, Stat::FireResistance, StatusEffect::Burning},
    {ElementalDamage::Ice, Stat::IceDamage, Stat::IceResistance, StatusEffect::Frozen},
    {ElementalDamage::Earth, Stat::EarthDamage, Stat::EarthResistance, StatusEffect::Shattered},
    {ElementalDamage::Lightning, Stat::LightningDamage, Stat::LightningResistance, StatusEffect::Shocked},
}};

int ElementStat(const Character& character, ElementalDamage element, Stat ElementStats::*which) {
    const auto found = std::ranges::find(ELEMENTS, element, &ElementStats::element);
    return found != ELEMENTS.end() ? character.Stats().Get((*found).*which) : 0;
}

/// A hit before the defender's reductions.
struct Damage {
    int physical = 0;
    int magical = 0;
    std::array<int, ELEMENTS.size()> elemental{};
};

/// `value` and the given share of it on top.
int Increase(int value, float share) {
    return SaturatingAdd(value, ToInt(share * float(value)));
}

// Each 10 points of power add the full damage once more: power 5 turns 20 into 30, and power 0
// leaves it at 20.
int ScaleByPower(int power, int damage) {
    return Increase(damage, float(power) / 10.0f);
}

// A reduction of 25 leaves 60 of 80. Above 100 percent the factor turns negative, and the maximum
// keeps the result at 0 so a hit cannot heal.
int Reduce(int damage, int reduction) {
    return ToInt(std::max((100.0f - float(reduction)) / 100.0f * float(damage), 0.0f));
}

// Diminishing returns: resistance 125 gives 20 percent, 500 gives 50 and 2000 gives 80, unless the
// cap is lower. Resistance 0 still gives 1. Multiplying as float avoids an integer overflow for
// large resistances.
int ReductionCurve(int resistance, int cap) {
    return Clamp(ToInt(float(resistance) * 100.0f / (float(resistance) + 500.0f)), 1, cap);
}

Damage RollWeaponDamage(const Character& attacker) {
    Damage damage;
    damage.physical = RPGUtils::FORMULA_PhysicalDamage(attacker);
    damage.magical = RPGUtils::FORMULA_MagicalDamage(attacker);
    for (size_t i = 0; i < ELEMENTS.size(); ++i)
        damage.elemental[i] = RPGUtils::FORMULA_ElementalDamage(attacker, ELEMENTS[i].element);
    return damage;
}

// Adds to at most one standard and one elemental slot. An empty optional equals no value, so it
// adds nothing.
void AddBaseDamage(Damage& damage, const Character& attacker, std::optional<AttackType> type, int standard,
                   std::optional<ElementalDamage> element, int elemental) {
    const auto add = [](int& total, int amount) { total = SaturatingAdd(total, amount); };
    if (type == AttackType::Physical) add(damage.physical, RPGUtils::FORMULA_PhysicalDamage(attacker, standard));
    if (type == AttackType::Magical) add(damage.magical, RPGUtils::FORMULA_MagicalDamage(attacker, standard));
    for (size_t i = 0; i < ELEMENTS.size(); ++i)
        if (element == ELEMENTS[i].element)
            add(damage.elemental[i], RPGUtils::FORMULA_ElementalDamage(attacker, elemental));
}

int SumAfterReductions(const Damage& damage, const Character& defender) {
    // Summed in 64 bits, because six int amounts can exceed an int.
    std::int64_t sum = Reduce(damage.physical, RPGUtils::FORMULA_PhysicalReduction(defender));
    sum += Reduce(damage.magical, RPGUtils::FORMULA_MagicalReduction(defender));
    for (size_t i = 0; i < ELEMENTS.size(); ++i)
        sum += Reduce(damage.elemental[i], RPGUtils::FORMULA_ElementalReduction(defender, ELEMENTS[i].element));
    return std::max(Saturate(sum), 1);
}

int ApplyBlock(int damage, const Character& defender, const AttackHitInfo& hit) {
    // IsBlocking comes first: the player draws a number for it on every hit, blockable or not.
    if (!defender.IsBlocking() || !hit.canBeBlocked || hit.direction == AttackDirection::Back) return damage;
    // The share is negative, so it is subtracted: a block reduction of 25 turns 80 into 60. At 100
    // the hit still does 1.
    const float share = float(defender.Stats().BlockReduction()) / -100.0f;
    return ToInt(std::max(float(damage) + share * float(damage), 1.0f));
}

/// Without `blockableHit` the defender gets no chance to block.
DamageResult Strike(Character& defender, Character& attacker, const Damage& damage, const AttackHitInfo* blockableHit) {
    const ICharacterStats& stats = attacker.Stats();
    DamageResult result;
    // A sum of 40 with a multiplier of 1.5 gives 60; a critical bonus of 50 percent makes it 90; a
    // block of 50 percent leaves 45.
    result.finalDamage = ToInt(stats.DamageMultiplier() * float(SumAfterReductions(damage, defender)));
    // Drawn on every strike, even at a chance of 0.
    result.isCritical = Random::Range(0, 100) < stats.CriticalChance();
    if (result.isCritical) result.finalDamage = Increase(result.finalDamage, float(stats.CriticalDamage()) / 100.0f);
    if (blockableHit) result.finalDamage = ApplyBlock(result.finalDamage, defender, *blockableHit);
    defender.TakeDamage(&attacker, result.finalDamage);
    return result;
}

void SetCoreStats(CharacterStats& stats, const CharacterAttributes& attributes, std::int64_t level,
                  const StartStats& start) {
    const std::int64_t defence = attributes.Defence();
    const std::int64_t vitality = attributes.Vitality();
    const int regenRate = SaturatingAdd(attributes.Recovery(), attributes.Recovery());
    // Half the dexterity but at least 1: 8 gives 4, and 0 gives 1.
    const int criticalBonus = std::max(ToInt(float(attributes.Dexterity()) * 0.5f), 1);

    stats.SetAttackPower(attributes.Strength());
    stats.SetSpellPower(attributes.Magic());
    // Level counts once here but five times for magic resistance: level 3 with defence 2 gives 13
    // armor and 25 magic resistance.
    stats.SetArmor(Saturate(level + 5 * defence));
    stats.SetMagicResistance(Saturate(5 * defence + 5 * level));
    stats.SetMaxHealth(Saturate(start.health + 20 * level + 10 * vitality));
    stats.SetMaxEnergy(Saturate(start.energy + 10 * level + 5 * vitality));
    stats.SetHealthRegenRate(regenRate);
    stats.SetEnergyRegenRate(regenRate);
    stats.SetCriticalChance(SaturatingAdd(start.criticalChance, criticalBonus));
    stats.SetCriticalDamage(SaturatingAdd(start.criticalDamage, criticalBonus));
}

void ApplyItem(CharacterStats& stats, const EquipableItem& item) {
    if (item.IsWeapon() || item.IsFists()) {
        // Replaces the ranges instead of adding, so of several such items the last one counts.
        stats.SetPhysicalDamage(item.physicalDamage);
        stats.SetMagicalDamage(item.magicalDamage);
    }
    if (item.IsWeapon() || item.IsShield()) stats.Add(Stat::BlockReduction, item.blockReduction);
    for (const EquipableItem::Bonus& bonus : EquipableItem::Bonuses()) stats.Add(bonus.stat, item.*bonus.amount);
}

using Relation = bool (FactionSettings::*)(const Character&, const Character&) const;

bool AreRelated(Relation relation, const Character* a, const Character* b) {
    // A missing character or table makes every relation false.
    const FactionSettings* table = a && b ? FactionSettings::Find() : nullptr;
    return table && (table->*relation)(*a, *b);
}

}

void RPGUtils::CalculateStats(CharacterStats& stats, const CharacterAttributes& attributes, int level,
                              const StartStats& start, std::span<const std::shared_ptr<Buff>> buffs,
                              std::span<const EquipableItem* const> equipment) {
    // Starting afresh keeps buffs and items from being counted again at each recalculation.
    stats.Reset();
    SetCoreStats(stats, attributes, level, start);
    // Buffs must not be null, while empty equipment slots are skipped. As items follow, a weapon
    // overrides any damage range set before it.
    for (const auto& buff : buffs) buff->Apply(stats);
    for (const EquipableItem* item : equipment)
        if (item) ApplyItem(stats, *item);
}

DamageResult RPGUtils::CalculateStandardDamage(Character& defender, Character& attacker, const AttackHitInfo& hitInfo) {
    return Strike(defender, attacker, RollWeaponDamage(attacker), &hitInfo);
}

// Uses only the given amounts, scaled by the attacker's power, and no weapon roll. With both
// optionals empty the sum is still raised to 1, so the hit does damage.
DamageResult RPGUtils::CalculateStandardDamage(Character& defender, Character& attacker, const AttackHitInfo& hitInfo,
                                               std::optional<AttackType> attackType, int stdDamageOverride,
                                               std::optional<ElementalDamage> element, int elemDamageOverride) {
    Damage damage;
    AddBaseDamage(damage, attacker, attackType, stdDamageOverride, element, elemDamageOverride);
    return Strike(defender, attacker, damage, &hitInfo);
}

// Adds the skill's amounts to a full weapon roll; the null hit means that it cannot be blocked.
DamageResult RPGUtils::CalculateSkillDamage(Character& defender, Character& attacker,
                                            std::optional<AttackType> skillType, int stdSkillDamage,
                                            std::optional<ElementalDamage> skillElement, int elemSkillDamage) {
    Damage damage = RollWeaponDamage(attacker);
    AddBaseDamage(damage, attacker, skillType, stdSkillDamage, skillElement, elemSkillDamage);
    return Strike(defender, attacker, damage, nullptr);
}

// Skips multiplier, critical and block: the attacker is only passed on, and its statistics are not
// read. The result is at least 1.
int RPGUtils::CalculateStatusEffectDamage(Character& defender, Character* attacker, StatusEffect statusEffect,
                                          int damage) {
    const int finalDamage = std::max(Reduce(damage, FORMULA_StatusEffectReduction(defender, statusEffect)), 1);
    defender.TakeDamage(attacker, finalDamage);
    return finalDamage;
}

int RPGUtils::FORMULA_PhysicalDamage(const Character& character) {
    return FORMULA_PhysicalDamage(character, character.Stats().PhysicalDamage().GetRandomValue());
}

int RPGUtils::FORMULA_MagicalDamage(const Character& character) {
    return FORMULA_MagicalDamage(character, character.Stats().MagicalDamage().GetRandomValue());
}

int RPGUtils::FORMULA_ElementalDamage(const Character& character, ElementalDamage element) {
    return FORMULA_ElementalDamage(character, ElementStat(character, element, &ElementStats::damage));
}

int RPGUtils::FORMULA_PhysicalDamage(const Character& character, int damageOverride) {
    return ScaleByPower(character.Stats().AttackPower(), damageOverride);
}

int RPGUtils::FORMULA_MagicalDamage(const Character& character, int damageOverride) {
    return ScaleByPower(character.Stats().SpellPower(), damageOverride);
}

int RPGUtils::FORMULA_ElementalDamage(const Character& character, int damageOverride) {
    return FORMULA_MagicalDamage(character, damageOverride);
}

int RPGUtils::FORMULA_PhysicalDamage(int attackPower, int damage) {
    return ScaleByPower(attackPower, damage);
}

int RPGUtils::FORMULA_MagicalDamage(int spellPower, int damage) {
    return ScaleByPower(spellPower, damage);
}

int RPGUtils::FORMULA_ElementalDamage(int spellPower, int damage) {
    return ScaleByPower(spellPower, damage);
}

int RPGUtils::FORMULA_PhysicalReduction(const Character& character) {
    return ReductionCurve(character.Stats().Armor(), character.MaxDamageReduction());
}

int RPGUtils::FORMULA_MagicalReduction(const Character& character) {
    return ReductionCurve(character.Stats().MagicResistance(), character.MaxDamageReduction());
}

// The elemental percentage is added to the magical reduction: 30 and 20 give 50, while 70 and 20
// stop at a cap of 80.
int RPGUtils::FORMULA_ElementalReduction(const Character& character, ElementalDamage element) {
    const int resistance = ElementStat(character, element, &ElementStats::resistance);
    return Clamp(resistance + FORMULA_MagicalReduction(character), 1, character.MaxDamageReduction());
}

// Poison uses its own resistance alone, the elemental effects the elemental reduction, which
// already includes the magical one. A value of 50 leaves about 9 percent after the curve.
int RPGUtils::FORMULA_StatusEffectReduction(const Character& defender, StatusEffect effect) {
    int resistance = effect == StatusEffect::Poisoned ? defender.Stats().PoisonResistance() : 0;
    for (const ElementStats& entry : ELEMENTS)
        if (entry.effect == effect) resistance = FORMULA_ElementalReduction(defender, entry.element);
    // Deliberately through the curve although it is a percentage already: resistance only blunts damage over time.
    return ReductionCurve(resistance, defender.MaxDamageReduction());
}

int RPGUtils::FORMULA_PhysicalReduction(int resistance, int maxDamageReduction) {
    return ReductionCurve(resistance, maxDamageReduction);
}

int RPGUtils::FORMULA_MagicalReduction(int resistance, int maxDamageReduction) {
    return ReductionCurve(resistance, maxDamageReduction);
}

int RPGUtils::FORMULA_LevelUpExperience(int level) {
    std::int64_t total = 0;
    // Level 1 needs 0, level 2 needs 304 and level 3 needs 304 + 616 = 920. The loop stops once
    // the total no longer fits an int, which bounds both the sum and the number of rounds for very
    // high levels.
    for (std::int64_t j = 1; j < level && total == Saturate(total); ++j) total += 300 * j + 4 * j * j;
    return Saturate(total);
}

bool RPGUtils::AreCharactersEnemies(const Character* a, const Character* b) {
    return AreRelated(&FactionSettings::AreCharactersEnemies, a, b);
}

bool RPGUtils::AreCharactersAllies(const Character* a, const Character* b) {
    return AreRelated(&FactionSettings::AreCharactersAllies, a, b);
}

bool RPGUtils::AreCharactersNeutral(const Character* a, const Character* b) {
    return AreRelated(&FactionSettings::AreCharactersNeutral, a, b);
}

// Allies without a conflict or neutrality entry are spared, and so is everyone when there is no
// table.
bool RPGUtils::IsAllowedToDoDamage(const Character* attacker, const Character* defender) {
    return AreCharactersEnemies(attacker, defender) || AreCharactersNeutral(attacker, defender);
}

}
