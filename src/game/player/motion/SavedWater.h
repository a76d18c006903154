#pragma once

#include <optional>
#include <string>

namespace Velmorian {

class WaterVolume;

/// The id under which a swimmer's record names its water. None without a volume; a volume without an id is an error.
std::optional<std::string> SavedIdOf(const WaterVolume* volume);

/// The volume that a record names, or `current` in a scene without ids. Finding none is an error.
WaterVolume* FindSavedWater(const std::string& id, WaterVolume* current);

}
