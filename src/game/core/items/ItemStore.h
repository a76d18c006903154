#pragma once

#include "game/core/items/ItemPage.h"

namespace Velmorian {

/// Pages in the world on which usable and equipable items lie side by side: the base of containers and shops.
/// Authored pages may be short; they are filled up with empty slots. Indices out of range are ignored.
class ItemStore : public Component {
public:
    using Page = ItemPage;

    static void Describe(Type<ItemStore>& type);

    /// Loading replaces the pages, so keep no reference into them.
    const ItemPages& Pages() const { return m_pages; }
    int MaxSlotsPerPage() const { return m_maxSlotsPerPage; }

    /// Only for a slot that holds a usable item, and a size above 0.
    void ChangeUsableItemStackSize(int stackSize, int pageIndex, int slotIndex);
    /// Only for a slot that holds an item of that type.
    void DestroyItem(ItemType itemType, int pageIndex, int slotIndex);

protected:
    virtual void OnSlotChanged(SlotIndex /*index*/) {}
    void Restock(int pageCount, std::span<const ItemStack> items);

    ItemPages m_pages;

private:
    void OnCreate() override;

    int m_maxSlotsPerPage = 0;
};

}
