/*
 * Runs a container's adds, swaps and saves on the pages it inherits, using ItemPageUtils, which
 * edits slots but raises no events. An add therefore passes its result through Announce, which
 * reports the changed slots and hands back the amount left over, while a swap reports its two
 * slots itself. Both end in OnSlotChanged, which reads the slot as it is by then, so the pages
 * must be changed before it is called. Loading goes through Restock and bypasses that path.
 */
#include "game/core/items/ItemContainer.h"

#include "game/core/items/ItemDatabase.h"
#include "game/world/saving/ComponentRecords.h"

namespace Velmorian {

int ItemContainer::OccupiedSlots() const {
    // Counts right only while each page has exactly MaxSlotsPerPage slots. Two pages of 20 with 33
    // empty slots give 40 - 33 = 7.
    return int(m_pages.size()) * MaxSlotsPerPage() - ItemPageUtils::CountSlots(m_pages, ItemStack::EMPTY_ID);
}

int ItemContainer::AddUsableItem(int itemID, int quantity) {
    const UsableItem* item = ItemDatabase::GetUsable(itemID);
    return item ? AddUsableItem(*item, quantity) : quantity;
}

int ItemContainer::AddUsableItem(const UsableItem& item, int quantity) {
    return Announce(ItemPageUtils::AddUsable(m_pages, item, quantity));
}

int ItemContainer::AddUsableItem(const UsableItem& item, int quantity, int pageIndex, int slotIndex) {
    return Announce(ItemPageUtils::AddUsable(m_pages, item, quantity, SlotIndex{pageIndex, slotIndex}));
}

int ItemContainer::AddEquipableItem(int itemID, int quantity) {
    const EquipableItem* item = ItemDatabase::GetEquipable(itemID);
    if (!item) throw std::invalid_argument(fmt::format("There is no equipable item {}.", itemID));
    return AddEquipableItem(*item, quantity);
}

int ItemContainer::AddEquipableItem(const EquipableItem& item, int quantity) {
    return item.IsFists() ? quantity : Announce(ItemPageUtils::AddEquipable(m_pages, item.id, quantity));
}

bool ItemContainer::AddEquipableItem(const EquipableItem& item, int pageIndex, int slotIndex) {
    const SlotIndex index{pageIndex, slotIndex};
    // With a quantity of 1, a rest of 0 means that the copy went in; a taken slot leaves a rest of
    // 1 and gives false.
    return !item.IsFists() && Announce(ItemPageUtils::AddEquipable(m_pages, item.id, 1, index)) == 0;
}

void ItemContainer::SwapSlots(int pageIndex, int slotA, int slotB) {
    if (!ItemPageUtils::Swap(m_pages, pageIndex, slotA, slotB)) return;
    for (const int slot : {slotA, slotB}) OnSlotChanged({pageIndex, slot});
}

int ItemContainer::Announce(const ItemPageUtils::Added& added) {
    // The whole add is finished before the first event goes out, so a listener sees the final
    // pages.
    for (const SlotIndex index : added.slots) OnSlotChanged(index);
    return added.rest;
}

void ItemContainer::OnSlotChanged(SlotIndex index) {
    // A slot that was just emptied reports EMPTY_ID along with the item type it keeps.
    if (const ItemStack* stack = ItemPageUtils::At(m_pages, index))
        SlotChanged(stack->itemType, stack->id, index.page, index.slot);
}

std::shared_ptr<ComponentStorage> ItemContainer::Save(SavePass savePass) {
    const auto record = MakeStorage<ItemContainerSaveData>(savePass);
    record->pageCount = int(m_pages.size());
    // Flattening loses the page borders; Load deals the items out again by the current slots per
    // page.
    record->items = ItemPageUtils::Flatten(m_pages);
    record->occupiedSlots = OccupiedSlots();
    return record;
}

void ItemContainer::Load(const ComponentStorage& storage) {
    if (const auto* record = dynamic_cast<const ItemContainerSaveData*>(&storage))
        Restock(record->pageCount, record->items);
}

}
