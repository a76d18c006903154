#pragma once

#include "engine/math/Bounds.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace Engine {

class Collider;

/// Which colliders reached into an area, and when the newest of them changed: two searches of an area that give the
/// same one found the same colliders in the same shapes.
struct ObstacleSignature {
    std::uint64_t colliders = 0;
    std::uint64_t newestChange = 0;

    friend bool operator==(const ObstacleSignature&, const ObstacleSignature&) = default;
};

/// An upright capsule; a sphere when `axisLength` is 0.
struct UprightCapsule {
    Vec3 base;  ///< Centre of the lower cap.
    float axisLength = 0.0f;
    float radius = 0.0f;

    Vec3 Top() const { return base + Vec3(0.0f, axisLength, 0.0f); }
    float FeetHeight() const { return base.y - radius; }
    UprightCapsule MovedBy(const Vec3& offset) const { return {base + offset, axisLength, radius}; }
};

/// How a capsule stands to an obstacle. The plane through `point` with `normal` has the whole obstacle behind it.
struct Separation {
    float gap = 0.0f;  ///< Negative when they overlap.
    Vec3 normal;       ///< From the obstacle towards the capsule.
    Vec3 point;        ///< On the obstacle.
};

/// Where a sweep ends.
struct SweepEnd {
    static constexpr float TOLERANCE = 0.0002f;

    float distance = 0.0f;
    Separation separation;
};

/// One convex piece of a collider, in a form whose distance to a capsule can be measured exactly.
struct Obstacle {
    struct Triangle {
        Vec3 a, b, c;
        bool facesUp = false;  ///< Terrain: whatever pierces it leaves through the top.
    };
    struct Box {
        Vec3 center;
        Quat rotation;
        Vec3 halfSize;
    };
    /// A capsule or, with both ends at one point, a sphere.
    struct Rod {
        Vec3 from, to;
        float radius = 0.0f;
    };

    std::variant<Triangle, Box, Rod> shape;
    Collider* collider = nullptr;
    /// Another mover, which is never a step.
    bool isCharacter = false;

    Separation SeparationFrom(const UprightCapsule& capsule) const;
    /// Sweeps the capsule along a unit direction. One that overlaps already touches at once, unless it is leaving.
    std::optional<SweepEnd> FirstTouch(const UprightCapsule& capsule, const Vec3& direction, float maxDistance) const;
};

}
