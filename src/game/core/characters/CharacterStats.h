/*
 * Keeps a character's combat statistics in a base class that can only be read and a final class
 * that can also write. Whole numbers can be reached through named getters or by identifier; the
 * identifier route goes through a table of member pointers that also holds each upper limit. The
 * named setters for whole numbers forward to Set, so the limits live in one place, while the
 * damage ranges and the multiplier have setters with their own lower limits. A recalculation
 * begins with Reset and then layers changes on top.
 */
#pragma once

#include "game/core/utility/Ranges.h"

#include <algorithm>
#include <span>

namespace Velmorian {

// A new whole-number statistic needs an enumerator, a member and a row in Entries. Without the
// row, Get reports 0 and writes are dropped.
enum class CharacterStatID {
    AttackPower,
    AttackSpeed,
    SpellPower,
    Armor,
    MagicResistance,
    MaxHealth,
    MaxEnergy,
    HealthRegenRate,
    EnergyRegenRate,
    LifeOnHit,
    PhysicalDamage,
    MagicalDamage,
    FireDamage,
    IceDamage,
    EarthDamage,
    LightningDamage,
    CriticalDamage,
    CriticalChance,
    DamageMultiplier,
    BlockReduction,
    FireResistance,
    IceResistance,
    EarthResistance,
    LightningResistance,
    PoisonResistance,
    StunResistance,
    StaggerResistance,
    StaggerChance,
};

/// The read-only view of a character's statistics, which is all that anybody but their owner sees.
/// Chances, resistances and the block reduction are percentages from 0 to 100; nothing is negative.
class ICharacterStats {
public:
    int AttackPower() const { return m_attackPower; }
    int AttackSpeed() const { return m_attackSpeed; }
    int SpellPower() const { return m_spellPower; }
    int Armor() const { return m_armor; }
    int MagicResistance() const { return m_magicResistance; }
    int MaxHealth() const { return m_maxHealth; }
    int MaxEnergy() const { return m_maxEnergy; }
    int HealthRegenRate() const { return m_healthRegenRate; }
    int EnergyRegenRate() const { return m_energyRegenRate; }
    int LifeOnHit() const { return m_lifeOnHit; }
    // The physical damage formula draws a fresh value from this range for each weapon roll.
    IntRange PhysicalDamage() const { return m_physicalDamage; }
    IntRange MagicalDamage() const { return m_magicalDamage; }
    int FireDamage() const { return m_fireDamage; }
    int IceDamage() const { return m_iceDamage; }
    int EarthDamage() const { return m_earthDamage; }
    int LightningDamage() const { return m_lightningDamage; }
    // Percent added on top of a critical hit, with no upper limit: 50 turns 40 damage into 60, and
    // 200 turns it into 120.
    int CriticalDamage() const { return m_criticalDamage; }
    int CriticalChance() const { return m_criticalChance; }
    float DamageMultiplier() const { return m_damageMultiplier; }
    int BlockReduction() const { return m_blockReduction; }
    int FireResistance() const { return m_fireResistance; }
    int IceResistance() const { return m_iceResistance; }
    int EarthResistance() const { return m_earthResistance; }
    int LightningResistance() const { return m_lightningResistance; }
    int PoisonResistance() const { return m_poisonResistance; }
    int StunResistance() const { return m_stunResistance; }
    int StaggerResistance() const { return m_staggerResistance; }
    int StaggerChance() const { return m_staggerChance; }

    /// A whole-number statistic by its identifier; 0 for the two damage ranges and the multiplier.
    int Get(CharacterStatID id) const;

protected:
    /// One row of the table of whole-number statistics.
    struct Entry {
        CharacterStatID id;
        // The name under which Describe registers the member.
        const char* field;
        // Points into the base class, so the const Get and the writing Set can both use it.
        int ICharacterStats::*member;
        // Inclusive upper limit; the lower limit is 0 for every row.
        int max;
    };

    static std::span<const Entry> Entries();
    // Null for an identifier without a row, which Get and Set both test for.
    static const Entry* FindEntry(CharacterStatID id);

    int m_attackPower = 0;
    int m_attackSpeed = 0;
    int m_spellPower = 0;
    int m_armor = 0;
    int m_magicResistance = 0;
    int m_maxHealth = 0;
    int m_maxEnergy = 0;
    int m_healthRegenRate = 0;
    int m_energyRegenRate = 0;
    int m_lifeOnHit = 0;
    IntRange m_physicalDamage;
    IntRange m_magicalDamage;
    int m_fireDamage = 0;
    int m_iceDamage = 0;
    int m_earthDamage = 0;
    int m_lightningDamage = 0;
    int m_criticalDamage = 0;
    int m_criticalChance = 0;
    // Neutral at 1; the reduced hit is multiplied by it, so 0 would wipe out the damage.
    float m_damageMultiplier = 1.0f;
    int m_blockReduction = 0;
    int m_fireResistance = 0;
    int m_iceResistance = 0;
    int m_earthResistance = 0;
    int m_lightningResistance = 0;
    int m_poisonResistance = 0;
    int m_stunResistance = 0;
    int m_staggerResistance = 0;
    int m_staggerChance = 0;
};

/// The statistics as their owner holds them. Every write is clamped at once, so the order of changes matters.
class CharacterStats final : public ICharacterStats {
public:
    static void Describe(Type<CharacterStats>& type);

    /// Zeroes everything, except that the damage ranges become (1, 1) and the multiplier 1.
    void Reset();

    /// Writes or changes a whole-number statistic; does nothing for the two damage ranges and the multiplier.
    void Set(CharacterStatID id, int value);
    void Add(CharacterStatID id, int amount);
    void Subtract(CharacterStatID id, int amount);

    // Each end is raised to 0 by itself, so (-3, 4) becomes (0, 4); the ends are not compared with
    // each other.
    void SetPhysicalDamage(IntRange range) { m_physicalDamage = {std::max(range.min, 0), std::max(range.max, 0)}; }
    void SetMagicalDamage(IntRange range) { m_magicalDamage = {std::max(range.min, 0), std::max(range.max, 0)}; }
    // Can only strengthen hits: 0.5 is stored as 1.
    void SetDamageMultiplier(float value) { m_damageMultiplier = std::max(value, 1.0f); }
    void SetAttackPower(int value) { Set(CharacterStatID::AttackPower, value); }
    void SetSpellPower(int value) { Set(CharacterStatID::SpellPower, value); }
    void SetArmor(int value) { Set(CharacterStatID::Armor, value); }
    void SetMagicResistance(int value) { Set(CharacterStatID::MagicResistance, value); }
    void SetMaxHealth(int value) { Set(CharacterStatID::MaxHealth, value); }
    void SetMaxEnergy(int value) { Set(CharacterStatID::MaxEnergy, value); }
    void SetHealthRegenRate(int value) { Set(CharacterStatID::HealthRegenRate, value); }
    void SetEnergyRegenRate(int value) { Set(CharacterStatID::EnergyRegenRate, value); }
    void SetLifeOnHit(int value) { Set(CharacterStatID::LifeOnHit, value); }
    void SetCriticalDamage(int value) { Set(CharacterStatID::CriticalDamage, value); }
    // Ends at 100 at most, because its table row is a percentage.
    void SetCriticalChance(int value) { Set(CharacterStatID::CriticalChance, value); }
};

}
