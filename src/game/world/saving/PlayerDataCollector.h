#pragma once

#include "game/Common.h"
#include "game/world/saving/ISaveDataCollector.h"

namespace Velmorian {

class PlayerController;
struct FetchQuestTrackingSystemSaveData;
struct PlayerStorage;

/// On the player root: writes the whole player into a SaveState, and restores it over several frames.
class PlayerDataCollector final : public Component, public ISaveDataCollector {
public:
    /// True once a restore has finished or has found nothing to restore.
    bool IsFullyLoaded() const { return m_isFullyLoaded; }

    void Collect(SaveState& saveState, SavePass savePass) override;
    /// Ends by taking the player's record out of the session, so that no later scene restores it again.
    void Restore(SaveState& saveState) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    PlayerController& Player() const;
    Routine FinishRestoreAsync(std::shared_ptr<PlayerStorage> record,
                               std::shared_ptr<FetchQuestTrackingSystemSaveData> quests);

    bool m_isFullyLoaded = false;
};

}
