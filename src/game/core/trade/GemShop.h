#pragma once

#include "game/core/items/ItemStack.h"

namespace Velmorian {

class ILeveledCharacter;
struct GlobalItemShopSaveData;

/// The one shop that travels with the player. Its stock lies in tiers, which conversations open one after another.
class GemShop final : public Component {
public:
    struct ItemTier {
        static void Describe(Type<ItemTier>& type);

        std::string name;
        std::vector<ItemStack> items;
    };

    /// The key of one slot.
    struct Item {
        int tier = 0;
        int index = 0;

        bool operator==(const Item&) const = default;
    };

    static void Describe(Type<GemShop>& type);

    /// The offers as of the last UpdateItemPool.
    const std::vector<Item>& Items() const { return m_items; }
    /// How many tiers are open.
    int CurrentTier() const { return m_currentTier; }
    /// Offers the open tiers' usable items, and their equipment that is near the player's level.
    void UpdateItemPool();
    void IncreaseItemTier();

    /// Throws std::out_of_range for a slot that does not exist; the two that follow ignore one.
    ItemStack GetItemStack(int tier, int index) const;
    ItemStack GetItemStack(Item item) const { return GetItemStack(item.tier, item.index); }
    void ChangeUsableItemStackSize(int stackSize, int tier, int index);
    void DestroyItem(int tier, int itemIndex);

    /// Removes the world-map keys that the player owns already.
    void PurgePurchasedItems();

    std::shared_ptr<GlobalItemShopSaveData> Save() const;
    /// The saved stock replaces the authored one. None changes nothing.
    void Load(const GlobalItemShopSaveData* saveData);

private:
    void OnCreate() override;
    ItemStack* FindStack(int tier, int index);
    bool IsOnOffer(const ItemStack& stack) const;
    void OpenTiers(int count);

    int m_levelRange = 0;
    std::vector<ItemTier> m_itemTiers;

    Ref<ILeveledCharacter> m_playerCharacter;
    std::vector<Item> m_items;
    int m_currentTier = 0;  ///< The number of open tiers.
};

}
