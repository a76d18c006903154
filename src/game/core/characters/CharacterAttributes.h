/*
 * Stores a character's attribute points and gives access to them by name or by identifier. Every
 * setter ends in Set, which finds the member through Member and applies the lower limit, so a new
 * setter should go the same way.
 */
#pragma once

#include "game/Common.h"

#include <algorithm>

namespace Velmorian {

// Counts from 0 without gaps, because Member uses the value as an array index.
enum class CharacterAttributeID { Strength, Magic, Dexterity, Defence, Vitality, Recovery };

/// The six attributes that a player class spends points on. None can be set below 0.
class CharacterAttributes {
public:
    static void Describe(Type<CharacterAttributes>& type);

    int Strength() const { return m_strength; }
    int Magic() const { return m_magic; }
    int Dexterity() const { return m_dexterity; }
    int Defence() const { return m_defence; }
    int Vitality() const { return m_vitality; }
    int Recovery() const { return m_recovery; }

    void SetStrength(int value) { Set(CharacterAttributeID::Strength, value); }
    void SetDexterity(int value) { Set(CharacterAttributeID::Dexterity, value); }
    void SetDefence(int value) { Set(CharacterAttributeID::Defence, value); }
    void SetVitality(int value) { Set(CharacterAttributeID::Vitality, value); }
    void SetRecovery(int value) { Set(CharacterAttributeID::Recovery, value); }

    int Get(CharacterAttributeID id) const { return this->*Member(id); }
    // Only the lower end is limited: -3 is stored as 0, while a large value is kept as it is.
    void Set(CharacterAttributeID id, int value) { this->*Member(id) = std::max(value, 0); }

    CharacterAttributes Copy() const { return *this; }

private:
    static int CharacterAttributes::*Member(CharacterAttributeID id);

    int m_strength = 1;
    int m_magic = 1;
    int m_dexterity = 1;
    int m_defence = 1;
    int m_vitality = 0;
    int m_recovery = 0;
};

}
