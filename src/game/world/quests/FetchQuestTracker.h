#pragma once

#include "game/core/items/ItemStack.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Archive;
}

namespace Velmorian {

/// A quest entry that asks the player to bring items.
class FetchQuestTracker {
public:
    /// Entries count from 1.
    static constexpr int MAX_ENTRY = 12;

    const std::string& QuestName() const { return m_questName; }
    int QuestEntry() const { return m_questEntry; }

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

}
