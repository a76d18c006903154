/*
 * Keeps the pages that containers and shops build on, and brings authored ones to a uniform length
 * on creation. The two edits call the OnSlotChanged hook only after a slot has really changed,
 * whereas Restock replaces all pages without calling it.
 */
#include "game/core/items/ItemStore.h"

namespace Velmorian {

void ItemStore::Describe(Type<ItemStore>& type) {
    type.CreationOrder(-1);
    type.Field("maxSlotsPerPage", &ItemStore::m_maxSlotsPerPage);
    type.Field("pages", &ItemStore::m_pages);
}

void ItemStore::OnCreate() {
    for (ItemPage& page : m_pages) {
        if (std::ssize(page.items) > m_maxSlotsPerPage) Log::Error(this, "A page holds more items than it has slots.");
        // Short pages gain empty slots, and overlong ones lose their last items.
        page.items.resize(std::max(m_maxSlotsPerPage, 0));
    }
}

void ItemStore::Restock(int pageCount, std::span<const ItemStack> items) {
    m_pages = ItemPageUtils::Build(pageCount, m_maxSlotsPerPage, ItemType::Usable, items);
}

void ItemStore::ChangeUsableItemStackSize(int stackSize, int pageIndex, int slotIndex) {
    ItemStack* stack = ItemPageUtils::At(m_pages, {pageIndex, slotIndex});
    if (stack && stack->ResizeUsable(stackSize)) OnSlotChanged({pageIndex, slotIndex});
}

void ItemStore::DestroyItem(ItemType itemType, int pageIndex, int slotIndex) {
    ItemStack* stack = ItemPageUtils::At(m_pages, {pageIndex, slotIndex});
    // An empty slot keeps its item type, so comparing types alone would let it through and report
    // a change that never happened.
    if (!stack || stack->IsEmpty() || stack->itemType != itemType) return;
    stack->Clear();
    OnSlotChanged({pageIndex, slotIndex});
}

}
