#pragma once

#include "game/core/characters/CharacterStats.h"
#include "game/core/items/ItemDefinition.h"
#include "game/core/items/WeaponSocket.h"

namespace Velmorian {

enum class EquipableType {
    Sword,
    Bow,
    Staff,
    Fists,
    Torso,
    Helmet,
    Trousers,
    Boots,
    Gloves,
    Shield,
    Quiver,
    Shoulders,
    Neckless,
    SpellBook,
    Rifle,
    Ring,
};

enum class EquipmentTier { Common, Rare, Unique, Legendary };

/// A weapon, a piece of armour, a shield, a quiver, a jewel or the bare fists.
struct EquipableItem : ItemDefinition {
    /// A field that is simply added to a statistic of the wearer.
    struct Bonus {
        const char* field;
        int EquipableItem::*amount;
        CharacterStatID stat;
    };

    static void Describe(Type<EquipableItem>& type);
    static std::span<const Bonus> Bonuses();

    EquipableItem() { restrictByClass = true; }

    EquipableType type = EquipableType::Sword;
    EquipmentTier tier = EquipmentTier::Common;

    /// The ranges of a weapon or the fists replace the wearer's.
    IntRange physicalDamage;
    IntRange magicalDamage;
    int blockReduction = 0;  ///< Counts for weapons and shields only.

    int fireDamage = 0;
    int iceDamage = 0;
    int earthDamage = 0;
    int lightningDamage = 0;
    int fireResistance = 0;
    int iceResistance = 0;
    int earthResistance = 0;
    int lightningResistance = 0;
    int stunResistance = 0;
    int staggerResistance = 0;
    int poisonResistance = 0;
    int attackPower = 0;
    int attackSpeed = 0;
    int spellPower = 0;
    int armor = 0;
    int magicResistance = 0;
    int healthRegeneration = 0;
    int energyRegeneration = 0;
    int lifeOnHit = 0;
    int healthBonus = 0;
    int energyBonus = 0;
    int criticalDamage = 0;
    int criticalChance = 0;
    int staggerChance = 0;

    std::string maleAvatarSlotPath;
    std::string femaleAvatarSlotPath;

    bool dualWield = false;
    bool twoHanded = false;
    bool isPassive = false;  ///< The model stays holstered; the hand holds the spell instead.
    std::string weaponModelPath;
    std::string projectilePrefabPath;
    std::string aimTransform;  ///< The name of the figure's part that is aimed, along its local `aimAxis`.
    Vec3 aimAxis;
    WeaponSocket primaryHolsterSocket;
    WeaponSocket primaryHandSocket;
    WeaponSocket secondaryHolsterSocket;
    WeaponSocket secondaryHandSocket;

    bool IsFists() const { return type == EquipableType::Fists; }
    /// The fists are no weapon.
    bool IsWeapon() const { return IsMeleeWeapon() || IsRangedWeapon(); }
    bool IsMeleeWeapon() const { return type == EquipableType::Sword; }
    bool IsRangedWeapon() const;
    bool IsArmor() const;
    bool IsShield() const { return type == EquipableType::Shield; }
};

}
