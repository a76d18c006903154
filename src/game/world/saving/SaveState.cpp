/*
 * Holds what one save contains: customizations by player class, scene records by collector id, and
 * single records for the other systems. Members gives the layout of all this in the file.
 */
#include "game/world/saving/SaveState.h"

#include "engine/storage/Archive.h"
#include "game/world/quests/FetchQuestTracker.h"
#include "game/world/saving/SaveGame.h"
#include "game/world/saving/SceneStorage.h"

namespace Velmorian {

void FastTravelSaveData::Members(Archive& archive) {
    archive.List("unlockedFastTravelPoints", unlockedFastTravelPoints);
}

SaveState SaveState::PassiveCopy() const {
    // Everything not copied here keeps its default value. The customizations and scene records are
    // shared pointers, so the copy refers to the same records, and a change inside one shows in
    // both states.
    SaveState copy;
    copy.m_customizations = m_customizations;
    copy.horseSaveData = horseSaveData;
    copy.m_sceneSaveData = m_sceneSaveData;
    return copy;
}

const CustomizationSaveData* SaveState::GetCustomization(PlayerClassType playerClass) const {
    const auto index = std::size_t(playerClass);
    // The array has three entries, so index 3 gives null. A negative value turns into a huge
    // unsigned one and fails the same test.
    return index < m_customizations.size() ? m_customizations[index].get() : nullptr;
}

void SaveState::SetCustomization(PlayerClassType playerClass, std::shared_ptr<CustomizationSaveData> saveData) {
    const auto index = std::size_t(playerClass);
    if (index < m_customizations.size()) m_customizations[index] = std::move(saveData);
}

std::shared_ptr<SceneStorage> SaveState::GetSceneData(std::string_view collectorID) const {
    // A lookup with find adds no empty entry for an unknown id, as the index operator would.
    const auto found = m_sceneSaveData.find(collectorID);
    return found == m_sceneSaveData.end() ? nullptr : found->second;
}

void SaveState::SetSceneData(std::string_view collectorID, std::shared_ptr<SceneStorage> saveData) {
    // Replaces the record if the id already has one.
    m_sceneSaveData[std::string(collectorID)] = std::move(saveData);
}

void SaveState::DiscardSceneData(std::string_view collectorID) {
    m_sceneSaveData.erase(std::string(collectorID));
}

// A record that holds vectors or colours has two members in the file: the one of its own name is always null, and
// the one that ends in "Custom" carries it.
void SaveState::Members(Archive& archive) {
    // The order of these names has to follow the numeric values of PlayerClassType, since
    // SetCustomization uses the value as the index. If they differed, a customization would be
    // stored under another class's name.
    auto& [warrior, ranger, mage] = m_customizations;
    for (const char* name : {"warriorCustomization", "rangerCustomization", "mageCustomization"})
        archive.Unused(name, "Velmorian.Saving.CustomizationSaveData");
    archive.Unused("playerStorage", "Velmorian.Saving.PlayerStorage");
    archive.Member("dialogueSystemData", dialogueSystemData);
    archive.Unused("horseSaveData", "Velmorian.Saving.HorseSaveData");
    archive.Member("fastTravelSaveData", fastTravelSaveData);
    archive.Member("fetchQuestTrackingSaveData", fetchQuestTrackingSaveData);
    archive.Member("warriorCustomizationCustom", warrior);
    archive.Member("rangerCustomizationCustom", ranger);
    archive.Member("mageCustomizationCustom", mage);
    archive.Member("playerStorageCustom", playerStorage);
    archive.Member("horseSaveDataCustom", horseSaveData);
    archive.Member("saveGameCustom", saveGameCustom);
    archive.Member("m_sceneSaveData", m_sceneSaveData);
}

}
