#pragma once

#include <array>
#include <map>

#include "game/Common.h"
#include "game/world/quests/FetchQuestTracker.h"

namespace Velmorian {

class Inventory;

/// On the player root: holds the trackers of the fetch quests under way, and carries them from save to save.
class FetchQuestTrackingSystem final : public Component {
public:
    static constexpr int MAX_TRACKERS_PER_QUEST = FetchQuestTracker::MAX_ENTRY + 1;

    /// Entries outside 1..12 are an error; tracking an entry twice keeps one tracker.
    void AddTracker(const std::string& questName, int entry);
    void RemoveTracker(const std::string& questName, int entry, bool removeItemsFromInventory);
    void RemoveAllTrackers(bool removeItemsFromInventory);
    /// Re-reads the tracker's fields. Skipped when its entry is tracked already.
    void AddExistingTracker(std::shared_ptr<FetchQuestTracker> tracker);
    const FetchQuestTracker* FindTracker(const std::string& questName, int entry) const;

    std::shared_ptr<FetchQuestTrackingSystemSaveData> Save() const;
    void Load(const FetchQuestTrackingSystemSaveData& saveData);

private:
    using Trackers = std::array<std::shared_ptr<FetchQuestTracker>, MAX_TRACKERS_PER_QUEST>;

    void OnStart() override;
    void OnDestroy() override { RemoveAllTrackers(false); }
    Inventory* PlayerInventory() const;
    void HandleInventoryChanged(ItemType itemType, int id);

    std::map<std::string, Trackers> m_questTrackers;
};

}
