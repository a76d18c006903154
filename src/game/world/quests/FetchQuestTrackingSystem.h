#pragma once

#include "game/world/quests/FetchQuestTracker.h"

namespace Velmorian {

/// On the player root: holds the trackers of the fetch quests under way, and carries them from save to save.
class FetchQuestTrackingSystem final : public Component {
public:
    std::shared_ptr<FetchQuestTrackingSystemSaveData> Save() const {
        return std::make_shared<FetchQuestTrackingSystemSaveData>(m_tracked);
    }

    void Load(const FetchQuestTrackingSystemSaveData& saveData) {
        m_tracked = saveData;
        std::erase(m_tracked.trackers, nullptr);
    }

private:
    FetchQuestTrackingSystemSaveData m_tracked;
};

}
