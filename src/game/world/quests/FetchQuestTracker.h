#pragma once

#include "game/core/items/ItemStack.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Archive;
}

namespace Velmorian {

class Inventory;

/// A quest entry that asks the player to bring items. Its entry is a success while the inventory holds them.
class FetchQuestTracker {
public:
    /// Entries count from 1.
    static constexpr int MAX_ENTRY = 12;

    FetchQuestTracker() = default;
    FetchQuestTracker(std::string questName, int questEntry)
        : m_questName(std::move(questName)), m_questEntry(questEntry) {}

    const std::string& QuestName() const { return m_questName; }
    int QuestEntry() const { return m_questEntry; }
    ItemType GetItemType() const { return m_itemType; }
    int ItemID() const { return m_itemID; }
    bool IsQuestItem() const { return m_isQuestItem; }

    /// Reads the entry's fields "FetchItemType N", "FetchItemID N" and "FetchItemQuantity N". The entry's state waits
    /// for the first change of the inventory.
    void Initialize();
    /// Takes the items away, when `removeItemsFromInventory`.
    void Dispose(Inventory* inventory, bool removeItemsFromInventory) const;
    void HandleInventoryChanged(Inventory& inventory, ItemType itemType, int id) const;

    void Members(Archive& archive);

private:
    std::string m_questName;
    int m_questEntry = 1;
    ItemType m_itemType = ItemType::Usable;
    int m_itemID = ItemStack::EMPTY_ID;
    int m_itemQuantity = 0;
    bool m_isQuestItem = false;
};

struct FetchQuestTrackingSystemSaveData {
    std::vector<std::shared_ptr<FetchQuestTracker>> trackers;  ///< the trackers themselves, not copies

    void Members(Archive& archive);
};

/// The three fields of a fetch entry, as the quest states them.
struct FetchItems {
    std::string type;  ///< "Usable", "Equipable" or "Quest"; anything else fetches nothing.
    int id = ItemStack::EMPTY_ID;
    int quantity = 0;

    static FetchItems Of(std::string_view quest, int entry);
};

}
