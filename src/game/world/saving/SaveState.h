#pragma once

#include "engine/storage/Bytes.h"
#include "game/world/saving/CustomizationSaveData.h"
#include "game/world/saving/PlayerRecords.h"

#include <array>
#include <map>

namespace Velmorian {

class SaveGame;
class SceneStorage;
struct FetchQuestTrackingSystemSaveData;

struct FastTravelSaveData {
    std::vector<int> unlockedFastTravelPoints;

    void Members(Archive& archive);
};

/// The stored state of one game: the session while it is played, and the top object of a save file.
class SaveState {
public:
    std::shared_ptr<PlayerStorage> playerStorage;
    Bytes dialogueSystemData;  ///< the dialogue service's save string as UTF-16
    std::shared_ptr<HorseSaveData> horseSaveData;
    std::shared_ptr<FastTravelSaveData> fastTravelSaveData;
    std::shared_ptr<FetchQuestTrackingSystemSaveData> fetchQuestTrackingSaveData;
    std::shared_ptr<SaveGame> saveGameCustom;  ///< the header, in a state that was written or read

    /// What a save starts from: it shares the looks, the horse and the states of the scenes left earlier, which no
    /// collector could give again, and has nothing else.
    SaveState PassiveCopy() const;

    /// Null when character creation stored none.
    const CustomizationSaveData* GetCustomization(PlayerClassType playerClass) const;
    void SetCustomization(PlayerClassType playerClass, std::shared_ptr<CustomizationSaveData> saveData);

    /// Scene states go by the id of the scene's collector.
    std::shared_ptr<SceneStorage> GetSceneData(std::string_view collectorID) const;
    void SetSceneData(std::string_view collectorID, std::shared_ptr<SceneStorage> saveData);
    void DiscardSceneData(std::string_view collectorID);

    void Clear() { *this = {}; }

    void Members(Archive& archive);

private:
    std::array<std::shared_ptr<CustomizationSaveData>, PLAYER_CLASS_TYPES.size()> m_customizations;
    std::map<std::string, std::shared_ptr<SceneStorage>, std::less<>> m_sceneSaveData;
};

}
