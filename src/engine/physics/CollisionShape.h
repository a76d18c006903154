#pragma once

#include "engine/physics/Obstacle.h"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

class btCollisionShape;

namespace Engine {

class CollisionSurface;

/// A collider's geometry as it stands in the world. A plain value: making or copying one allocates nothing.
struct CollisionShape {
    struct Box {
        Vec3 halfSize;
    };
    /// Along the local Y axis; a sphere when `halfAxis` is 0.
    struct Capsule {
        /// From an authored radius and tip-to-tip height that lie along that axis of a scaled object.
        static Capsule Scaled(float radius, float height, Vec3 scale, int axis);

        float radius;
        float halfAxis;
    };
    /// Hollow: only its triangles are met.
    struct Triangles {
        std::shared_ptr<const CollisionSurface> surface;
        Vec3 scale;
    };
    struct Hit {
        float distance = 0.0f;
        Vec3 point;
        Vec3 normal;
    };

    std::variant<Capsule, Box, Triangles> form;
    Vec3 position;
    Quat rotation;

    bool IsConvex() const { return !std::holds_alternative<Triangles>(form); }
    /// Whether the two take up the same space in the same way, so that nothing that meets one would meet the other
    /// differently. A sphere or an upright capsule may have turned about its axis.
    bool IsSameAs(const CollisionShape& other) const;
    Bounds WorldBounds() const;
    /// The radii of the largest ball around `position` that fits inside, and of the smallest that holds it.
    float InnerRadius() const;
    float OuterRadius() const;

    /// Two shapes of triangles never overlap.
    bool Overlaps(const CollisionShape& other) const;
    /// `direction` is a unit vector and `maxDistance` finite. A ray misses a convex shape that it starts in.
    std::optional<Hit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance) const;
    std::optional<Hit> SweepSphere(const Vec3& origin, float radius, const Vec3& direction, float maxDistance) const;
    /// Appends the convex pieces that may reach into the area.
    void CollectObstacles(const Bounds& area, std::vector<Obstacle>& obstacles) const;

    /// The same form for the rigid-body simulation. Triangles stay in their CollisionSurface, which must outlive it.
    std::unique_ptr<btCollisionShape> MakeBulletShape() const;
};

}
