/*
 * Lists the stacks of a container or an inventory and moves them across in the direction fixed at
 * construction. A move first adds to the target, which reports how many did not fit, and only then
 * shrinks or clears the source slot. The slot index that was listed with the stack leads back to
 * that source.
 */
#include "game/ui/screens/ItemTransfer.h"

#include <algorithm>

#include "game/core/items/Inventory.h"
#include "game/core/items/ItemContainer.h"
#include "game/core/items/ItemDatabase.h"
#include "game/ui/screens/UIItemDetails.h"

namespace Velmorian {
namespace {

void ListPages(const ItemPages& pages, std::vector<ListedItem>& list) {
    ItemPageUtils::ForEach(pages, [&](SlotIndex index, const ItemStack& stack) {
        // A stack with no definition is left out, as MayMove and AddToInventory dereference a
        // usable's definition without a check.
        if (FindItemDefinition(stack.itemType, stack.id) &&
            !stack.Holds(ItemType::Equipable, ItemDatabase::FistsItemID()))
            list.push_back({stack, index});
    });
}

// An equipable counts as one whatever its stack size, and a usable stack of 0 still counts as one.
int Count(const ItemStack& stack) {
    return stack.itemType == ItemType::Usable ? std::max(stack.stackSize, 1) : 1;
}

}

std::vector<ListedItem> ListStore(const ItemPages& pages) {
    std::vector<ListedItem> list;
    ListPages(pages, list);
    return list;
}

std::vector<ListedItem> ListInventory(const Inventory& inventory) {
    std::vector<ListedItem> list;
    ListPages(inventory.UsableItemPages(), list);
    ListPages(inventory.EquipableItemPages(), list);
    // The sort is stable, so the usable items pushed first stay ahead of the equipable ones within
    // each page.
    std::ranges::stable_sort(list, {}, [](const ListedItem& item) { return item.index.page; });
    return list;
}

std::vector<ListedItem> ItemTransfer::List() const {
    return m_takes ? ListStore(m_container.Pages()) : ListInventory(m_inventory);
}

bool ItemTransfer::MayMove(const ListedItem& item) const {
    return m_takes || item.stack.itemType == ItemType::Equipable ||
           ItemDatabase::GetUsable(item.stack.id)->CanBeStoredInContainer();
}

int ItemTransfer::Move(const ListedItem& item, int quantity) const {
    const int rest = Add(item.stack, quantity);
    // Of a stack of 10, moving 6 with 2 that do not fit leaves 10 - 6 + 2 = 6. The quantity must
    // not exceed the stack's count.
    if (rest < quantity) Leave(item, Count(item.stack) - quantity + rest);
    return rest;
}

void ItemTransfer::MoveAll() const {
    std::vector<ListedItem> list = List();
    if (!m_takes) std::ranges::stable_sort(list, {}, [](const ListedItem& item) { return item.stack.itemType; });
    for (const ListedItem& item : list)
        if (MayMove(item) && Move(item, Count(item.stack)) > 0) break;
}

int ItemTransfer::Add(const ItemStack& stack, int quantity) const {
    if (m_takes) return AddToInventory(stack, quantity);
    return stack.itemType == ItemType::Usable ? m_container.AddUsableItem(stack.id, quantity)
                                              : m_container.AddEquipableItem(stack.id, quantity);
}

int ItemTransfer::AddToInventory(const ItemStack& stack, int quantity) const {
    if (stack.itemType == ItemType::Equipable) return m_inventory.AddEquipableItem(stack.id, quantity);
    if (ItemDatabase::GetUsable(stack.id)->type != UsableType::QuestItem)
        return m_inventory.AddUsableItem(stack.id, quantity);

    // The inventory counts any quantity of a quest item as one.
    while (quantity > 0 && m_inventory.AddUsableItem(stack.id, 1) == 0) --quantity;
    return quantity;
}

// A size of 0 empties the slot.
void ItemTransfer::Leave(const ListedItem& item, int stackSize) const {
    const auto [page, slot] = item.index;
    if (m_takes && stackSize > 0)
        m_container.ChangeUsableItemStackSize(stackSize, page, slot);
    else if (m_takes)
        m_container.DestroyItem(item.stack.itemType, page, slot);
    else if (stackSize > 0)
        m_inventory.ChangeUsableItemStackSize(stackSize, page, slot);
    else
        m_inventory.DestroyInventoryItemInSlot(item.stack.itemType, page, slot);
}

}
