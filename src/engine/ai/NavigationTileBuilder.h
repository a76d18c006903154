#pragma once

#include "engine/ai/NavigationSettings.h"
#include "engine/physics/Obstacle.h"

#include <vector>

namespace Engine {

/// A tile's place on the grid of square tiles.
struct TileCoord {
    int x = 0;
    int z = 0;

    auto operator<=>(const TileCoord&) const = default;  // NOLINT(modernize-use-nullptr): the check misreads it
};

/// What lies around one tile.
struct TileScenery {
    std::vector<Obstacle> solids;
    /// Volumes, such as water, in which nobody walks where they reach up to the waist.
    std::vector<Obstacle> avoided;
};

/// The flag that every walkable polygon carries.
constexpr unsigned short WALKABLE_POLYGON = 1;

/// The tile's square with the margin whose scenery affects it; of any height.
Bounds TileSurroundings(TileCoord tile, const NavigationSettings& settings);

/// Turns the scenery around one tile into Detour's tile data, which is empty when nothing there is walkable.
std::vector<unsigned char> BuildNavigationTile(TileCoord tile, const NavigationSettings& settings,
                                               const TileScenery& scenery);

}
