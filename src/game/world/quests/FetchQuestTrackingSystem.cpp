/*
 * Keeps the hero's fetch trackers by quest name and entry number and passes inventory changes on
 * to them. OnStart subscribes to the inventory beside it; scripts add and remove trackers, and
 * Save and Load carry them across sessions. A tracker leaves the map before it is disposed.
 */
#include "game/world/quests/FetchQuestTrackingSystem.h"

#include "game/core/items/Inventory.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {
namespace {

// Guards the index into a quest's entries; 0 and 13 are logged and refused.
bool IsValidEntry(int entry) {
    if (entry >= 1 && entry <= FetchQuestTracker::MAX_ENTRY) return true;
    Log::Error("Fetch quest entry number must be between 1 and {0}", FetchQuestTracker::MAX_ENTRY);
    return false;
}

}

void FetchQuestTrackingSystem::OnStart() {
    if (Inventory* inventory = GetComponent<Inventory>())
        inventory->SlotChanged.Add(
            this, [this](ItemType itemType, int id, int, int) { HandleInventoryChanged(itemType, id); });
}

Inventory* FetchQuestTrackingSystem::PlayerInventory() const {
    PlayerController* player = PlayerController::GetInstance();
    return player ? &player->GetInventory() : nullptr;
}

void FetchQuestTrackingSystem::AddTracker(const std::string& questName, int entry) {
    if (!IsValidEntry(entry)) return;
    AddExistingTracker(std::make_shared<FetchQuestTracker>(questName, entry));
}

void FetchQuestTrackingSystem::AddExistingTracker(std::shared_ptr<FetchQuestTracker> tracker) {
    if (!tracker || tracker->QuestEntry() < 1 || tracker->QuestEntry() > FetchQuestTracker::MAX_ENTRY) return;
    // Creates the quest's row if it is new. A slot already taken keeps its tracker, so adding
    // twice changes nothing.
    std::shared_ptr<FetchQuestTracker>& slot = m_questTrackers[tracker->QuestName()][tracker->QuestEntry()];
    if (slot) return;
    // Reads the quest's fields again, so for a loaded tracker they replace the saved item values.
    tracker->Initialize();
    slot = std::move(tracker);
}

void FetchQuestTrackingSystem::RemoveTracker(const std::string& questName, int entry, bool removeItemsFromInventory) {
    if (!IsValidEntry(entry)) return;
    const auto quest = m_questTrackers.find(questName);
    if (quest == m_questTrackers.end() || !quest->second[entry]) return;
    // Taken out of the map first: if removing the items raises SlotChanged, this tracker is no
    // longer told and cannot set its entry back to active.
    const std::shared_ptr<FetchQuestTracker> tracker = std::move(quest->second[entry]);
    tracker->Dispose(PlayerInventory(), removeItemsFromInventory);
}

void FetchQuestTrackingSystem::RemoveAllTrackers(bool removeItemsFromInventory) {
    // Empties the map before any items go, for the same reason as in RemoveTracker.
    const auto trackers = std::exchange(m_questTrackers, {});
    Inventory* inventory = PlayerInventory();
    for (const auto& [quest, entries] : trackers)
        for (const auto& tracker : entries)
            if (tracker) tracker->Dispose(inventory, removeItemsFromInventory);
}

const FetchQuestTracker* FetchQuestTrackingSystem::FindTracker(const std::string& questName, int entry) const {
    const auto quest = m_questTrackers.find(questName);
    if (quest == m_questTrackers.end() || entry < 1 || entry > FetchQuestTracker::MAX_ENTRY) return nullptr;
    return quest->second[entry].get();
}

void FetchQuestTrackingSystem::HandleInventoryChanged(ItemType itemType, int id) {
    Inventory* inventory = PlayerInventory();
    if (!inventory) return;
    // A copy: the tracker's refresh of the HUD may not change the map, but a listener further on might.
    const auto trackers = m_questTrackers;
    for (const auto& [quest, entries] : trackers)
        for (const auto& tracker : entries)
            if (tracker) tracker->HandleInventoryChanged(*inventory, itemType, id);
}

std::shared_ptr<FetchQuestTrackingSystemSaveData> FetchQuestTrackingSystem::Save() const {
    auto saveData = std::make_shared<FetchQuestTrackingSystemSaveData>();
    // Saves copies, so later changes to the live trackers do not reach the save data.
    for (const auto& [quest, entries] : m_questTrackers)
        for (const auto& tracker : entries)
            if (tracker) saveData->trackers.push_back(std::make_shared<FetchQuestTracker>(*tracker));
    return saveData;
}

void FetchQuestTrackingSystem::Load(const FetchQuestTrackingSystemSaveData& saveData) {
    // Clears the old trackers but leaves the items in the inventory. Otherwise occupied slots
    // would refuse the loaded ones.
    RemoveAllTrackers(false);
    for (const auto& tracker : saveData.trackers)
        if (tracker) AddExistingTracker(std::make_shared<FetchQuestTracker>(*tracker));
}

}
