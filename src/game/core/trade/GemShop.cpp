/*
 * Holds the stock in tiers and derives from it a list of offers, each the tier and index of a
 * slot. UpdateItemPool alone fills that list, so it has to be called again after a tier opens or a
 * slot changes. Slots are cleared in place and not erased, which keeps the indexes of the others
 * valid. Save flattens the tiers into one list with a count for each, and Load cuts it up again.
 */
#include "game/core/trade/GemShop.h"

#include "game/core/characters/PlayerCharacter.h"
#include "game/core/items/ItemDatabase.h"
#include "game/player/root/PlayerController.h"
#include "game/world/cloud/ICloudStorage.h"
#include "game/world/saving/PlayerRecords.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {
namespace {

// Ownership is a flag in the cloud store under the item's worldMapKeyID. Anything but a known
// world-map key counts as not owned.
bool IsOwnedKey(const ItemStack& stack, const ICloudStorage& store) {
    const UsableItem* item = stack.itemType == ItemType::Usable ? ItemDatabase::GetUsable(stack.id) : nullptr;
    return item && item->type == UsableType::WorldMapKey && store.GetBool(item->worldMapKeyID, false);
}

bool IsIndexOf(int index, const auto& list) {
    return index >= 0 && index < std::ssize(list);
}

}

void GemShop::ItemTier::Describe(Type<ItemTier>& type) {
    type.Field("name", &ItemTier::name);
    type.Field("items", &ItemTier::items);
}

void GemShop::Describe(Type<GemShop>& type) {
    type.Field("levelRange", &GemShop::m_levelRange);
    type.Field("itemTiers", &GemShop::m_itemTiers);
}

void GemShop::OnCreate() {
    OpenTiers(1);
    PurgePurchasedItems();
    if (const GameObject* player = PlayerController::GetGameObject())
        m_playerCharacter = player->GetComponent<ILeveledCharacter>();
}

void GemShop::OpenTiers(int count) {
    // The clamp allows a call past the last tier, and a saved count larger than the stock: with 3
    // tiers, 4 opens 3.
    m_currentTier = Clamp(count, 0, int(m_itemTiers.size()));
}

void GemShop::IncreaseItemTier() {
    OpenTiers(m_currentTier + 1);
}

void GemShop::UpdateItemPool() {
    m_items.clear();
    for (int tier = 0; tier < m_currentTier; ++tier)
        for (int index = 0; index < std::ssize(m_itemTiers[tier].items); ++index)
            if (IsOnOffer(m_itemTiers[tier].items[index])) m_items.push_back({tier, index});
}

bool GemShop::IsOnOffer(const ItemStack& stack) const {
    if (stack.itemType == ItemType::Usable) return ItemDatabase::HasUsable(stack.id);
    const EquipableItem* item = ItemDatabase::GetEquipable(stack.id);
    // The subtraction is done in 64 bits so that extreme levels cannot overflow. With a range of 2
    // and a player at level 10, levels 8 to 12 are offered.
    return item && std::abs(std::int64_t(item->requiredLevel) - m_playerCharacter->Level()) <= m_levelRange;
}

ItemStack GemShop::GetItemStack(int tier, int index) const {
    if (!IsIndexOf(tier, m_itemTiers)) throw std::out_of_range("Item tier is out of range");
    if (!IsIndexOf(index, m_itemTiers[tier].items)) throw std::out_of_range("Item index is out of range");
    return m_itemTiers[tier].items[index];
}

ItemStack* GemShop::FindStack(int tier, int index) {
    // The tier has to be tested first, because the second test indexes with it.
    const bool exists = IsIndexOf(tier, m_itemTiers) && IsIndexOf(index, m_itemTiers[tier].items);
    return exists ? &m_itemTiers[tier].items[index] : nullptr;
}

void GemShop::ChangeUsableItemStackSize(int stackSize, int tier, int index) {
    if (ItemStack* stack = FindStack(tier, index)) stack->ResizeUsable(stackSize);
}

void GemShop::DestroyItem(int tier, int itemIndex) {
    if (ItemStack* stack = FindStack(tier, itemIndex)) stack->Clear();
}

void GemShop::PurgePurchasedItems() {
    const ICloudStorage* store = SaveSystem::CloudStorage();
    if (!store) return;
    for (ItemTier& tier : m_itemTiers)
        for (ItemStack& stack : tier.items)
            if (IsOwnedKey(stack, *store)) stack.Clear();
}

std::shared_ptr<GlobalItemShopSaveData> GemShop::Save() const {
    auto record = std::make_shared<GlobalItemShopSaveData>();
    record->currentTier = m_currentTier;
    for (const ItemTier& tier : m_itemTiers) {
        record->itemCountPerTier.push_back(int(tier.items.size()));
        record->items.insert(record->items.end(), tier.items.begin(), tier.items.end());
    }
    return record;
}

void GemShop::Load(const GlobalItemShopSaveData* saveData) {
    if (!saveData) return;
    // The offers index the old tiers, so they go too, and the list stays empty until the next
    // UpdateItemPool.
    m_items.clear();
    m_itemTiers.clear();
    std::span<const ItemStack> rest = saveData->items;
    for (const int savedCount : saveData->itemCountPerTier) {
        // Each count is held to the items that are left: counts of 3 and 4 over 5 items give tiers
        // of 3 and 2.
        const int count = Clamp(savedCount, 0, int(rest.size()));
        m_itemTiers.emplace_back().items.assign(rest.begin(), rest.begin() + count);
        rest = rest.subspan(count);
    }
    // Has to follow the rebuilding, since the clamp uses the new number of tiers.
    OpenTiers(saveData->currentTier);
    PurgePurchasedItems();
}

}
