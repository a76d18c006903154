#pragma once

#include "game/core/items/ItemStack.h"

#include <optional>
#include <span>
#include <vector>

namespace Velmorian {

struct UsableItem;

struct ItemPage {
    static void Describe(Type<ItemPage>& type);

    std::vector<ItemStack> items;
};

using ItemPages = std::vector<ItemPage>;

/// Where a slot is. Both indices count from 0.
struct SlotIndex {
    int page = -1;
    int slot = -1;

    bool operator==(const SlotIndex&) const = default;
};

/// The slot arithmetic that the inventory, containers and shops share. It raises no events.
class ItemPageUtils {
public:
    /// What an add did: the slots it changed, in order, and the amount that found no room.
    struct Added {
        std::vector<SlotIndex> slots;
        int rest = 0;
    };

    /// None when either index is out of range.
    static ItemStack* At(ItemPages& pages, SlotIndex index);
    static const ItemStack* At(const ItemPages& pages, SlotIndex index);

    /// Calls `visit(index, stack)` page by page, slot by slot. The visitor may replace the pages.
    template <class Pages, class Visit>
    static void ForEach(Pages& pages, Visit visit) {
        for (int page = 0; page < int(pages.size()); ++page)
            for (int slot = 0; page < int(pages.size()) && slot < int(pages[page].items.size()); ++slot)
                visit(SlotIndex{page, slot}, pages[page].items[slot]);
    }

    /// The first slot with that id; ItemStack::EMPTY_ID finds the first empty one.
    static std::optional<SlotIndex> Find(const ItemPages& pages, int id);
    static int CountSlots(const ItemPages& pages, int id);

    /// Fills empty slots and unfilled stacks of the item in whichever order they come, or just the slot `only`.
    static Added AddUsable(ItemPages& pages, const UsableItem& item, int quantity, std::optional<SlotIndex> only = {});

    /// Puts one copy into each empty slot in order, or just into the slot `only`.
    static Added AddEquipable(ItemPages& pages, int id, int quantity, std::optional<SlotIndex> only = {});

    /// False, and nothing changes, unless these are two different slots of the page.
    static bool Swap(ItemPages& pages, int page, int slotA, int slotB);

    static std::vector<ItemStack> Flatten(const ItemPages& pages);

    /// Deals `items` out over new pages, and leaves the slots beyond them empty with the type `emptyType`.
    /// Safe with the counts and stacks of a damaged save.
    static ItemPages Build(int pageCount, int slotsPerPage, ItemType emptyType, std::span<const ItemStack> items = {});
};

}
