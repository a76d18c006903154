/*
 * Ties each whole-number statistic to its identifier, field name, storage and upper limit in one
 * table, and builds the access by identifier on it. Reads and writes look up the row with
 * FindEntry; Set clamps to the row's limit, and Add and Subtract are a Get followed by a Set, so
 * they obey the same limits. Describe walks the same table, then adds the three members that are
 * not plain integers.
 */
#include "game/core/characters/CharacterStats.h"

#include "game/core/utility/Arithmetic.h"

namespace Velmorian {

// Within the body the enumerators hide the getters of the same names, as the using declaration
// sits in the inner scope. The array is static, so the returned span stays valid.
std::span<const ICharacterStats::Entry> ICharacterStats::Entries() {
    using enum CharacterStatID;
    using Stats = ICharacterStats;
    constexpr int UNBOUNDED = std::numeric_limits<int>::max();
    constexpr int PERCENT = 100;
    static constexpr Entry ENTRIES[] = {
        {AttackPower, "attackPower", &Stats::m_attackPower, UNBOUNDED},
        {AttackSpeed, "attackSpeed", &Stats::m_attackSpeed, UNBOUNDED},
        {SpellPower, "spellPower", &Stats::m_spellPower, UNBOUNDED},
        {Armor, "armor", &Stats::m_armor, UNBOUNDED},
        {MagicResistance, "magicResistance", &Stats::m_magicResistance, UNBOUNDED},
        {MaxHealth, "maxHealth", &Stats::m_maxHealth, UNBOUNDED},
        {MaxEnergy, "maxEnergy", &Stats::m_maxEnergy, UNBOUNDED},
        {HealthRegenRate, "healthRegenRate", &Stats::m_healthRegenRate, UNBOUNDED},
        {EnergyRegenRate, "energyRegenRate", &Stats::m_energyRegenRate, UNBOUNDED},
        {LifeOnHit, "lifeOnHit", &Stats::m_lifeOnHit, UNBOUNDED},
        {FireDamage, "fireDamage", &Stats::m_fireDamage, UNBOUNDED},
        {IceDamage, "iceDamage", &Stats::m_iceDamage, UNBOUNDED},
        {EarthDamage, "earthDamage", &Stats::m_earthDamage, UNBOUNDED},
        {LightningDamage, "lightningDamage", &Stats::m_lightningDamage, UNBOUNDED},
        {CriticalDamage, "criticalDamage", &Stats::m_criticalDamage, UNBOUNDED},
        {CriticalChance, "criticalChance", &Stats::m_criticalChance, PERCENT},
        {BlockReduction, "blockReduction", &Stats::m_blockReduction, PERCENT},
        {FireResistance, "fireResistance", &Stats::m_fireResistance, PERCENT},
        {IceResistance, "iceResistance", &Stats::m_iceResistance, PERCENT},
        {EarthResistance, "earthResistance", &Stats::m_earthResistance, PERCENT},
        {LightningResistance, "lightningResistance", &Stats::m_lightningResistance, PERCENT},
        {PoisonResistance, "poisonResistance", &Stats::m_poisonResistance, PERCENT},
        {StunResistance, "stunResistance", &Stats::m_stunResistance, PERCENT},
        {StaggerResistance, "staggerResistance", &Stats::m_staggerResistance, PERCENT},
        {StaggerChance, "staggerChance", &Stats::m_staggerChance, PERCENT},
    };
    return ENTRIES;
}

const ICharacterStats::Entry* ICharacterStats::FindEntry(CharacterStatID id) {
    const auto entries = Entries();
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found != entries.end() ? &*found : nullptr;
}

int ICharacterStats::Get(CharacterStatID id) const {
    const Entry* entry = FindEntry(id);
    return entry ? this->*entry->member : 0;
}

void CharacterStats::Describe(Type<CharacterStats>& type) {
    for (const Entry& entry : Entries()) type.Field(entry.field, entry.member);
    type.Field("physicalDamage", &CharacterStats::m_physicalDamage);
    type.Field("magicalDamage", &CharacterStats::m_magicalDamage);
    type.Field("damageMultiplier", &CharacterStats::m_damageMultiplier);
}

void CharacterStats::Reset() {
    *this = {};
    // Must follow the assignment above, which overwrites the whole object.
    m_physicalDamage = m_magicalDamage = {1, 1};
}

void CharacterStats::Set(CharacterStatID id, int value) {
    // A critical chance of 130 is stored as 100 and an armor of -5 as 0.
    if (const Entry* entry = FindEntry(id)) this->*entry->member = std::clamp(value, 0, entry->max);
}

// The clamp after each call loses the excess: a percentage of 95 plus 10 is 100, and minus 5 is
// then 95, while subtracting first ends at 100.
void CharacterStats::Add(CharacterStatID id, int amount) {
    Set(id, SaturatingAdd(Get(id), amount));
}

// Not the same as adding the negated amount, since negating the smallest int overflows.
void CharacterStats::Subtract(CharacterStatID id, int amount) {
    Set(id, SaturatingSubtract(Get(id), amount));
}

}
