#pragma once

#include "engine/math/Math.h"

#include <array>
#include <span>

namespace Engine {

/// The corners of a way across a navigation mesh, without its start. Holds no heap memory.
struct NavigationPath {
    static constexpr int MAX_CORNERS = 32;

    std::array<Vec3, MAX_CORNERS> corners{};
    int cornerCount = 0;
    /// The way ends short of the goal, as near to it as the mesh and MAX_CORNERS allow.
    bool isIncomplete = false;

    bool IsValid() const { return cornerCount > 0; }
    std::span<const Vec3> Corners() const { return {corners.data(), size_t(cornerCount)}; }
    /// Only of a valid path.
    const Vec3& LastWaypoint() const { return corners[size_t(cornerCount - 1)]; }
};

}
