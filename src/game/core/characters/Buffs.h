/*
 * Defines the concrete buffs, which differ in what Apply and Remove change. StatBuff covers a
 * single whole-number statistic chosen at compile time; thin classes on top give the amount a name
 * and a place in the save, and the skill buffs derive from those. DamageMultiplierBuff and
 * PowerBuff handle a fraction and a set of four statistics. DoublingBuff leaves the statistics
 * alone and has its subclasses set a flag on the player.
 */
#pragma once

#include "game/core/characters/Buff.h"
#include "game/core/characters/CharacterStats.h"

// The kinds of buff. Set the amounts before a buff is added: Remove subtracts whatever they are by then.

namespace Velmorian {

/// Raises one whole-number statistic.
template <CharacterStatID STAT>
class StatBuff : public Buff {
public:
    using Buff::Buff;

    int Amount() const { return m_amount; }
    // Changes the stored number alone; the statistics do not follow until Apply runs again.
    void SetAmount(int amount) { m_amount = amount; }

    // Adds on top of what is there, so a recalculation must start from statistics without this
    // buff. Otherwise an amount of 10 would count as 20.
    void Apply(CharacterStats& stats) override { stats.Add(STAT, m_amount); }
    void Remove(CharacterStats& stats) override { stats.Subtract(STAT, m_amount); }

protected:
    int m_amount = 0;
};

// Not final, because the skill buffs below build on it. The named accessors read and write the
// same m_amount as Amount and SetAmount.
class AttackPowerBuff : public StatBuff<CharacterStatID::AttackPower> {
public:
    using StatBuff::StatBuff;

    int AttackPower() const { return m_amount; }
    void SetAttackPower(int amount) { m_amount = amount; }
    void Members(Archive& archive) override;
};

class ArmorBuff : public StatBuff<CharacterStatID::Armor> {
public:
    using StatBuff::StatBuff;

    int Armor() const { return m_amount; }
    void SetArmor(int amount) { m_amount = amount; }
    void Members(Archive& archive) override;
};

class SpellPowerBuff : public StatBuff<CharacterStatID::SpellPower> {
public:
    using StatBuff::StatBuff;

    int SpellPower() const { return m_amount; }
    void SetSpellPower(int amount) { m_amount = amount; }
    void Members(Archive& archive) override;
};

class MagicResistanceBuff : public StatBuff<CharacterStatID::MagicResistance> {
public:
    using StatBuff::StatBuff;

    int MagicResistance() const { return m_amount; }
    void SetMagicResistance(int amount) { m_amount = amount; }
    void Members(Archive& archive) override;
};

// Raises what Character::TakeDamage heals an attacker by: with 5 here, a living attacker gains 5
// more health for each credited hit, up to its maximum.
class LifeAndDeathBuff final : public StatBuff<CharacterStatID::LifeOnHit> {
public:
    using StatBuff::StatBuff;

    int LifeOnHit() const { return m_amount; }
    void SetLifeOnHit(int amount) { m_amount = amount; }
    void Members(Archive& archive) override;
};

// Each skill has a kind of its own, so that casting it again finds its buff and no other.

class BraveBuff final : public AttackPowerBuff {
public:
    using AttackPowerBuff::AttackPowerBuff;
};

// Works like BraveBuff but is a separate type, so the two can be told apart and stack: 10 from one
// and 5 from the other give 15 attack power.
class CourageBuff final : public AttackPowerBuff {
public:
    using AttackPowerBuff::AttackPowerBuff;
};

class DefenceBuff final : public ArmorBuff {
public:
    using ArmorBuff::ArmorBuff;
};

class FaithBuff final : public SpellPowerBuff {
public:
    using SpellPowerBuff::SpellPowerBuff;
};

class ProtectionBuff final : public MagicResistanceBuff {
public:
    using MagicResistanceBuff::MagicResistanceBuff;
};

// Not a StatBuff, since its amount is a float and goes through the multiplier's own getter and
// setter, not through a CharacterStatID.
class DamageMultiplierBuff final : public Buff {
public:
    using Buff::Buff;

    /// Added to the statistic: 0.5 is half as much damage again.
    float DamageMultiplier() const { return m_damageMultiplier; }
    // A fraction to add, not a factor: 1.5 would turn a multiplier of 1 into 2.5.
    void SetDamageMultiplier(float amount) { m_damageMultiplier = amount; }

    void Apply(CharacterStats& stats) override;
    void Remove(CharacterStats& stats) override;
    void Members(Archive& archive) override;

private:
    float m_damageMultiplier = 0.0f;
};

/// The effect of a buff potion.
class PowerBuff final : public Buff {
public:
    using Buff::Buff;

    int AttackPower() const { return m_attackPower; }
    void SetAttackPower(int amount) { m_attackPower = amount; }
    int SpellPower() const { return m_spellPower; }
    void SetSpellPower(int amount) { m_spellPower = amount; }
    int Armor() const { return m_armor; }
    void SetArmor(int amount) { m_armor = amount; }
    int MagicResistance() const { return m_magicResistance; }
    void SetMagicResistance(int amount) { m_magicResistance = amount; }

    void Apply(CharacterStats& stats) override { ChangeAll(stats, &CharacterStats::Add); }
    void Remove(CharacterStats& stats) override { ChangeAll(stats, &CharacterStats::Subtract); }
    void Members(Archive& archive) override;

private:
    // Calls the given member function once per statistic, with that statistic's amount.
    void ChangeAll(CharacterStats& stats, void (CharacterStats::*change)(CharacterStatID, int)) const;

    // Amounts that are not set stay 0, so a potion for armor alone passes 0 for the other three.
    int m_attackPower = 0;
    int m_spellPower = 0;
    int m_armor = 0;
    int m_magicResistance = 0;
};

/// Doubles one of the player's gains. It sits on one class, but the flag that it holds up serves all three.
class DoublingBuff : public Buff {
public:
    // In seconds, so one hour of game time.
    static constexpr float DURATION = 3600.0f;

    // Leaves the buff in External mode with no duration, so it does not run out by itself; the
    // item constructor below starts the hour.
    DoublingBuff() = default;
    explicit DoublingBuff(const UsableItem& item) : Buff(item, DURATION) {}

    void Apply(CharacterStats& stats) override;
    // May leave the flag on, when another buff of the same type still needs it.
    void Remove(CharacterStats& stats) override;

private:
    // Picks the component that holds the flag. It gets the wanted state, not a count, so it must
    // be fine to call it twice with the same value.
    virtual void SetFlag(GameObject& player, bool on) const = 0;
};

// Needs a type of its own, apart from DoubleGoldBuff, because the search for other active buffs
// goes by exact type.
class DoubleXPBuff final : public DoublingBuff {
public:
    using DoublingBuff::DoublingBuff;

private:
    void SetFlag(GameObject& player, bool on) const override;
};

class DoubleGoldBuff final : public DoublingBuff {
public:
    using DoublingBuff::DoublingBuff;

private:
    void SetFlag(GameObject& player, bool on) const override;
};

}
