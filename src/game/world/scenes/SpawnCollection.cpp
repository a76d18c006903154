#include "game/world/scenes/SpawnCollection.h"

namespace Velmorian {

void SpawnCollection::Describe(Type<SpawnCollection>& type) {
    type.Field("spawnLocations", &SpawnCollection::m_spawnLocations);
}

std::optional<Pose> SpawnCollection::GetPositionAndRotation(std::string_view spawnLocation) const {
    for (const GameObject* point : m_spawnLocations)
        if (point && point->GetName() == spawnLocation) return point->WorldPose();
    return std::nullopt;
}

std::vector<std::string> SpawnCollection::GetNames() const {
    std::vector<std::string> names;
    for (const GameObject* point : m_spawnLocations)
        if (point) names.push_back(point->GetName());
    return names;
}

}
