/*
 * Looks up arrival points by object name, and takes the name that SceneManager::Travel left in the
 * session state.
 */
#include "game/world/scenes/SpawnCollection.h"

#include "game/world/saving/DataStorage.h"
#include "game/world/saving/SaveKeys.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {

void SpawnCollection::Describe(Type<SpawnCollection>& type) {
    type.Field("spawnLocations", &SpawnCollection::m_spawnLocations);
}

std::optional<Pose> SpawnCollection::GetPositionAndRotation(std::string_view spawnLocation) const {
    // Empty slots in the list are skipped; of several points with one name, the first wins.
    for (const GameObject* point : m_spawnLocations)
        if (point && point->GetName() == spawnLocation) return point->WorldPose();
    return std::nullopt;
}

std::string TakeDesiredSpawnLocation(const std::string& fallback, std::string_view spawner) {
    DataStorage* state = SaveSystem::TempState();
    if (!state || !state->Has(SaveKeys::DESIRED_SPAWN_LOCATION)) {
        Log::Info("{} did not receive a desired spawn location.", spawner);
        return fallback;
    }
    const std::string desired = state->Get(SaveKeys::DESIRED_SPAWN_LOCATION, std::string());
    // Removed once read, or a later change without a destination would arrive at this old one.
    state->Delete(SaveKeys::DESIRED_SPAWN_LOCATION);
    return desired.empty() ? fallback : desired;
}

}
