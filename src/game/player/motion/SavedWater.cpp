/*
 * Converts between a water volume and the id that a save record holds for it, logging an error
 * when either direction fails.
 */
#include "game/player/motion/SavedWater.h"

#include "game/world/objects/WaterVolume.h"
#include "game/world/saving/UniqueID.h"
#include "game/world/saving/UniqueIDRegistry.h"

namespace Velmorian {

std::optional<std::string> SavedIdOf(const WaterVolume* volume) {
    if (!volume) return std::nullopt;
    if (const auto* id = volume->GetComponent<UniqueID>()) return id->ID();
    Log::Error(volume, "Water volume game-object must have a UniqueID component.");
    return std::nullopt;
}

WaterVolume* FindSavedWater(const std::string& id, WaterVolume* current) {
    WaterVolume* volume = current;
    // Once a registry exists, its answer replaces `current`: an unknown id, or a holder without a
    // WaterVolume, gives null.
    if (const UniqueIDRegistry* registry = UniqueIDRegistry::Find()) {
        const UniqueID* holder = registry->GetByID(id);
        volume = holder ? holder->GetComponent<WaterVolume>() : nullptr;
    }
    if (!volume) Log::Error("Could not identity water volume when loading player data.");
    return volume;
}

}
