#pragma once

#include <vector>

#include "game/ui/screens/UIItemContainerSlot.h"

namespace Velmorian {

class Inventory;
class ItemContainer;

enum class ItemContainerMode { Take, Give };

/// What the pages hold, slot by slot, without empty slots and the fists.
std::vector<ListedItem> ListStore(const ItemPages& pages);
/// The inventory page by page, of each page the usable items first.
std::vector<ListedItem> ListInventory(const Inventory& inventory);

/// Moves items one way between a container and the player's inventory. What does not fit stays where it was.
class ItemTransfer {
public:
    ItemTransfer(ItemContainerMode mode, ItemContainer& container, Inventory& inventory)
        : m_takes(mode == ItemContainerMode::Take), m_container(container), m_inventory(inventory) {}

    /// What the source holds, page by page; of an inventory's page the usable items first. Never the fists.
    std::vector<ListedItem> List() const;
    /// False for what the player may not part with.
    bool MayMove(const ListedItem& item) const;
    /// Gives how many of them did not fit.
    int Move(const ListedItem& item, int quantity) const;
    /// Stops at the first stack that does not fit completely. It gives all usable items before any equipable one.
    void MoveAll() const;

private:
    int Add(const ItemStack& stack, int quantity) const;
    int AddToInventory(const ItemStack& stack, int quantity) const;
    void Leave(const ListedItem& item, int stackSize) const;

    bool m_takes;
    ItemContainer& m_container;
    Inventory& m_inventory;
};

}
