/*
 * Implements the slot operations on plain page vectors, without events or knowledge of the owner.
 * Both adds end in AddStacks, which reports the slots it changed so that the caller can announce
 * them. Flatten and Build are a pair for saving: one strings the slots together, the other deals
 * them out again and cleans up bad stacks.
 */
#include "game/core/items/ItemPage.h"

#include "game/core/items/UsableItem.h"

#include <algorithm>
#include <utility>

namespace Velmorian {
namespace {

/// Far above any real page count; it keeps a damaged save from asking for gigabytes.
constexpr int MAX_PAGES = 1000;

// One pass over the slots, each taking what it has room for. Adding 25 with a stack limit of 20 to
// a stack of 15 followed by two empty slots puts 5 in the first and 20 in the second; the third
// stays empty and the rest is 0.
ItemPageUtils::Added AddStacks(ItemPages& pages, ItemType type, int id, int maxStackSize, int quantity,
                               std::optional<SlotIndex> only) {
    ItemPageUtils::Added added{.slots = {}, .rest = quantity};
    ItemPageUtils::ForEach(pages, [&](SlotIndex index, ItemStack& stack) {
        if ((only && index != *only) || !(stack.IsEmpty() || stack.Holds(type, id))) return;
        const int held = stack.IsEmpty() ? 0 : stack.stackSize;
        const int taken = std::min(added.rest, maxStackSize - held);
        // Skips full stacks, all slots once nothing is left, and a quantity of 0 or less, which
        // comes back unchanged as the rest. A stack already above the limit has negative room and
        // would shrink without this.
        if (taken <= 0) return;
        stack = {type, id, held + taken};
        added.rest -= taken;
        added.slots.push_back(index);
    });
    return added;
}

}

void ItemStack::Describe(Type<ItemStack>& type) {
    type.Field("itemType", &ItemStack::itemType);
    type.Field("id", &ItemStack::id);
    type.Field("stackSize", &ItemStack::stackSize);
}

void ItemPage::Describe(Type<ItemPage>& type) {
    type.Field("items", &ItemPage::items);
}

const ItemStack* ItemPageUtils::At(const ItemPages& pages, SlotIndex index) {
    if (index.page < 0 || index.page >= int(pages.size())) return nullptr;
    const std::vector<ItemStack>& items = pages[index.page].items;
    return index.slot >= 0 && index.slot < int(items.size()) ? &items[index.slot] : nullptr;
}

ItemStack* ItemPageUtils::At(ItemPages& pages, SlotIndex index) {
    // as_const selects the const overload; without it this would call itself forever. Casting the
    // const away is allowed because the pages came in as non-const.
    return const_cast<ItemStack*>(At(std::as_const(pages), index));
}

std::optional<SlotIndex> ItemPageUtils::Find(const ItemPages& pages, int id) {
    std::optional<SlotIndex> found;
    ForEach(pages, [&](SlotIndex index, const ItemStack& stack) {
        // ForEach cannot be stopped early, so `!found` is what keeps the first match. Only the id
        // is compared, so a usable and an equipable item with the same number both match.
        if (!found && stack.id == id) found = index;
    });
    return found;
}

int ItemPageUtils::CountSlots(const ItemPages& pages, int id) {
    int count = 0;
    for (const ItemPage& page : pages) count += int(std::ranges::count(page.items, id, &ItemStack::id));
    return count;
}

ItemPageUtils::Added ItemPageUtils::AddUsable(ItemPages& pages, const UsableItem& item, int quantity,
                                              std::optional<SlotIndex> only) {
    return AddStacks(pages, ItemType::Usable, item.id, item.maxStackSize, quantity, only);
}

ItemPageUtils::Added ItemPageUtils::AddEquipable(ItemPages& pages, int id, int quantity,
                                                 std::optional<SlotIndex> only) {
    // A limit of 1 leaves a filled slot no room, so each copy needs an empty slot of its own.
    return AddStacks(pages, ItemType::Equipable, id, 1, quantity, only);
}

bool ItemPageUtils::Swap(ItemPages& pages, int page, int slotA, int slotB) {
    ItemStack* a = At(pages, {page, slotA});
    ItemStack* b = At(pages, {page, slotB});
    if (!a || !b || a == b) return false;
    std::swap(*a, *b);
    return true;
}

std::vector<ItemStack> ItemPageUtils::Flatten(const ItemPages& pages) {
    std::vector<ItemStack> items;
    for (const ItemPage& page : pages) items.insert(items.end(), page.items.begin(), page.items.end());
    return items;
}

ItemPages ItemPageUtils::Build(int pageCount, int slotsPerPage, ItemType emptyType, std::span<const ItemStack> items) {
    // A negative count would turn into a huge unsigned size, hence the lower bound of 0.
    const ItemPage blank{std::vector<ItemStack>(std::max(slotsPerPage, 0), ItemStack{.itemType = emptyType})};
    ItemPages pages(std::clamp(pageCount, 0, MAX_PAGES), blank);
    auto next = items.begin();
    ForEach(pages, [&](SlotIndex, ItemStack& stack) {
        // Items beyond the last slot are dropped: two pages of 3 slots take the first 6 of 8
        // items.
        if (next == items.end()) return;
        stack = *next++;
        // Any negative id becomes EMPTY_ID, and a stack without a positive size does not survive
        // as an item.
        if (stack.id < 0 || stack.stackSize <= 0) stack.Clear();
    });
    return pages;
}

}
