#pragma once

#include <array>

namespace Velmorian {

/// Indexes every per-class table.
enum class PlayerClassType { Warrior, Ranger, Mage };

inline constexpr std::array PLAYER_CLASS_TYPES{PlayerClassType::Warrior, PlayerClassType::Ranger,
                                               PlayerClassType::Mage};

enum class PlayerGender { Male, Female };

enum class PlayerEquipSlotType {
    Weapon,
    Torso,
    PrimaryUsable,
    SecondaryUsable,
    Helmet,
    Trousers,
    Boots,
    Gloves,
    Shield,
    Quiver,
    Shoulders,
    Neckless,
    QuickSwapWeapon,
    Ring,
    Mount,
};

/// The weapon kinds that a skill can require; combine and test them with EnumExtensions.
enum class WeaponType {
    Sword = 1,
    Bow = 2,
    Staff = 4,
    Rifle = 8,
    SpellBook = 16,
    TwoHandedSword = 32,
    DualWieldSword = 64,
    Shield = 128,
};

}
