#pragma once

#include "game/core/classes/PlayerClass.h"
#include "game/core/items/WeaponSocket.h"

namespace Velmorian {

/// Puts items into a class's slots and keeps their models and projectiles in step. It needs the player root.
///
/// Nothing here tests an item's class, level or fit; the Inventory and its screen do. Worn armour only shows after
/// PlayerAvatarUtils::GenerateAvatar. A change of weapon sends "OnClassWeaponChanged" to the player object, and new
/// weapon models "OnPlayerWeaponModelsChanged" through the NotificationCenter, both with the class.
class PlayerEquipUtils {
public:
    static bool IsItemCompatibleWithSlot(const EquipableItem& item, PlayerEquipSlotType slot);
    static bool IsItemCompatibleWithSlot(const UsableItem& item, PlayerEquipSlotType slot);

    /// These three recalculate the class's statistics.
    static void EquipItem(PlayerClass& playerClass, PlayerEquipSlotType slot, const EquipableItem& item);
    /// An emptied weapon slot gets the fists. The mount leaves all three classes; the quick slots are left alone.
    static void UnquipItem(PlayerClass& playerClass, PlayerEquipSlotType slot);
    /// The fists never move to the quick-swap slot. The models keep their parents.
    static void QuickSwapWeapons(PlayerClass& playerClass);

    /// False for a slot that takes no usable item. A mount becomes that of all three classes.
    static bool EquipUsable(PlayerClass& playerClass, const UsableItem& item, PlayerEquipSlotType slot);
    /// This class only.
    static void UnequipUsable(PlayerClass& playerClass, PlayerEquipSlotType slot);

    /// Where a weapon's first or second model belongs: in the hand in the combat stance, unless it is passive.
    static const WeaponSocket& GetWeaponSlot(const EquipableItem& weapon, bool secondary, bool inCombatStance);
    /// A shield comes to hand in the combat stance, beside a single sword.
    static const WeaponSocket& GetShieldSlot(const PlayerClass& playerClass, const EquipableItem& shield,
                                             bool inCombatStance);
    static void PlaceModel(const PlayerClass& playerClass, GameObject& model, const WeaponSocket& socket);

    /// The item's templates. One that is needed but missing is logged.
    static GameObject* LoadItemModel(const EquipableItem& item);
    static GameObject* LoadItemProjectilePrefab(const EquipableItem& item);
};

}
