#pragma once

#include "engine/physics/Obstacle.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

class btCollisionShape;

namespace Engine {

/// Triangles that can be searched by place, in their own frame. Immutable, and shared by the colliders that use it.
class CollisionSurface {
public:
    /// Receives the triangles of a search.
    class Visitor {
    public:
        virtual void Visit(const Obstacle::Triangle& triangle) = 0;

    protected:
        ~Visitor() = default;
    };
    struct Crossing {
        float fraction = 0.0f;
        Vec3 normal;  ///< Faces the start of the line.
    };

    /// Three corners per triangle; none without a triangle.
    static std::shared_ptr<const CollisionSurface> FromTriangles(std::vector<Vec3> corners);
    /// A square of samples, laid out and cut into triangles as a Terrain is; none without a cell.
    static std::shared_ptr<const CollisionSurface> FromHeights(std::span<const float> heights, int resolution,
                                                               float cellSize);

    virtual ~CollisionSurface() = default;

    virtual Bounds LocalBounds() const = 0;
    /// May also visit triangles just outside the area.
    virtual void VisitTriangles(const Bounds& area, Visitor& visitor) const = 0;
    virtual std::optional<Crossing> FirstCrossing(const Vec3& from, const Vec3& to) const = 0;
    virtual std::unique_ptr<btCollisionShape> MakeBulletShape(const Vec3& scale) const = 0;
};

}
