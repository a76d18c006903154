#pragma once

#include "game/Common.h"

namespace Velmorian {

/// The two families of items. Each has ids of its own.
enum class ItemType { Usable, Equipable };

/// One slot of an inventory, a container or a shop.
struct ItemStack {
    static constexpr int EMPTY_ID = -1;

    static void Describe(Type<ItemStack>& type);

    ItemType itemType = ItemType::Usable;
    int id = EMPTY_ID;
    int stackSize = 0;  ///< 1 for an equipable item

    bool IsEmpty() const { return id == EMPTY_ID; }
    bool Holds(ItemType type, int itemID) const { return !IsEmpty() && itemType == type && id == itemID; }

    /// Empties the slot, which keeps its item type.
    void Clear() { *this = {itemType, EMPTY_ID, 0}; }

    /// False, and nothing changes, unless this holds a usable item and the size is above 0.
    bool ResizeUsable(int size) {
        if (IsEmpty() || itemType != ItemType::Usable || size <= 0) return false;
        stackSize = size;
        return true;
    }

    bool operator==(const ItemStack&) const = default;
};

}
