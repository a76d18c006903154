#pragma once

#include "game/Common.h"

#include <optional>

namespace Velmorian {

/// The places where the player can arrive in a scene: objects whose names are the names of the spawn points.
class SpawnCollection final : public Component {
public:
    static void Describe(Type<SpawnCollection>& type);

    /// The world pose of the first point of exactly that name.
    std::optional<Pose> GetPositionAndRotation(std::string_view spawnLocation) const;

private:
    std::vector<Ref<GameObject>> m_spawnLocations;
};

/// The spawn point that a scene change asked for, which it then forgets, or else the fallback. `spawner` names the
/// asking class in the note that nothing was asked for.
std::string TakeDesiredSpawnLocation(const std::string& fallback, std::string_view spawner);

}
