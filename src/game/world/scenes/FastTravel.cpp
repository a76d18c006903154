/*
 * Tracks which travel points are unlocked, and lets volumes and scenes forbid travel altogether.
 * The unlocked flags live in the points of the asset, and the lookup holds pointers into the
 * asset's vector, so that vector must not be resized while the database is in use. Triggers and
 * loaded saves both unlock by id through the same static call. The two disabling components touch
 * only the player controller's switch, not the flags.
 */
#include "game/world/scenes/FastTravel.h"

#include "engine/physics/Collider.h"
#include "game/player/root/PlayerController.h"
#include "game/world/saving/SaveState.h"

namespace Velmorian {
namespace {

bool IsPlayer(const Collider& collider) {
    return collider.Owner().HasTag("Player");
}

}

void FastTravelPoint::Describe(Type<FastTravelPoint>& type) {
    type.Field("id", &FastTravelPoint::m_id);
    type.Field("groupID", &FastTravelPoint::m_groupID);
    type.Field("name", &FastTravelPoint::m_name);
    type.Field("sceneName", &FastTravelPoint::m_sceneName);
    type.Field("spawnLocation", &FastTravelPoint::m_spawnLocation);
    type.Field("positionOnMap", &FastTravelPoint::m_positionOnMap);
    type.Field("startUnlocked", &FastTravelPoint::m_startUnlocked);
}

void FastTravelDatabaseAsset::Describe(Type<FastTravelDatabaseAsset>& type) {
    type.Field("fastTravelPoints", &FastTravelDatabaseAsset::m_fastTravelPoints);
}

void FastTravelDatabase::Describe(Type<FastTravelDatabase>& type) {
    type.Field("database", &FastTravelDatabase::m_database);
}

void FastTravelDatabase::OnCreate() {
    // A second database stops here, before it can reset points that the first may share with it.
    if (!ClaimInstance()) return;
    m_fastTravelLookup.clear();
    if (!m_database) return;
    for (FastTravelPoint& point : m_database->Points()) {
        point.Initialize();
        // An id that is already present is left alone: of two points with id 7 the first is found
        // by id, the second only through its group.
        m_fastTravelLookup.try_emplace(point.ID(), &point);
    }
}

std::vector<FastTravelPoint*> FastTravelDatabase::GetFastTravelPointsByGroup(int groupID) {
    std::vector<FastTravelPoint*> points;
    if (!Exists() || !Instance()->m_database || groupID < 0) return points;
    for (FastTravelPoint& point : Instance()->m_database->Points())
        if (point.GroupID() == groupID) points.push_back(&point);
    return points;
}

FastTravelPoint* FastTravelDatabase::GetFastTravelPoint(int id) {
    if (!Exists()) return nullptr;
    const auto found = Instance()->m_fastTravelLookup.find(id);
    return found == Instance()->m_fastTravelLookup.end() ? nullptr : found->second;
}

void FastTravelDatabase::UnlockFastTravelPoint(int id) {
    if (FastTravelPoint* point = GetFastTravelPoint(id)) point->SetIsUnlocked(true);
}

void FastTravelDatabase::Save(SaveState& state) {
    // Without a database the state keeps whatever record it already had.
    if (!Exists() || !Instance()->m_database) return;
    auto record = std::make_shared<FastTravelSaveData>();
    // Points open from the start are listed too, so a save keeps them open even if the asset later
    // starts them locked.
    for (const FastTravelPoint& point : Instance()->m_database->Points())
        if (point.IsUnlocked()) record->unlockedFastTravelPoints.push_back(point.ID());
    state.fastTravelSaveData = std::move(record);
}

void FastTravelDatabase::Load(const SaveState& state) {
    if (!state.fastTravelSaveData) return;
    for (const int id : state.fastTravelSaveData->unlockedFastTravelPoints) UnlockFastTravelPoint(id);
}

void FastTravelTrigger::Describe(Type<FastTravelTrigger>& type) {
    type.Field("fastTravelPointID", &FastTravelTrigger::m_fastTravelPointID);
}

void FastTravelTrigger::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) FastTravelDatabase::UnlockFastTravelPoint(m_fastTravelPointID);
}

void DisableFastTravelInArea::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) PlayerController::SetAllowFastTravel(false);
}

void DisableFastTravelInArea::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) PlayerController::SetAllowFastTravel(true);
}

void DisableFastTravelInScene::OnCreate() {
    PlayerController::SetAllowFastTravel(false);
}

// Allows travel outright; what was allowed before OnCreate is not remembered.
void DisableFastTravelInScene::OnDestroy() {
    PlayerController::SetAllowFastTravel(true);
}

}
