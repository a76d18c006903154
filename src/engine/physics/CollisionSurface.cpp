/*
 * Builds searchable triangle sets on top of Bullet shapes, one from loose triangles and one from a
 * square grid of heights. Area searches hand Bullet's triangles to the caller's visitor through a
 * relay; line searches keep the nearest crossing. The height version works in two frames: callers
 * see the grid start at the origin, while Bullet centres it, so searches subtract the middle from
 * what they pass in and the relay adds it back to the corners. Shapes made for the simulation
 * point at the ones held here, so the surface must outlive them.
 */
#include "engine/physics/CollisionSurface.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <numeric>

namespace Engine {

namespace {

// Keeps the visitor by reference, so it must not outlive the search it was made for.
class TriangleRelay final : public btTriangleCallback {
public:
    TriangleRelay(CollisionSurface::Visitor& visitor, const Vec3& offset, bool facesUp)
        : m_visitor(visitor), m_offset(offset), m_facesUp(facesUp) {}

    void processTriangle(btVector3* corners, int, int) override {
        m_visitor.Visit({FromBullet(corners[0]) + m_offset, FromBullet(corners[1]) + m_offset,
                         FromBullet(corners[2]) + m_offset, m_facesUp});
    }

private:
    CollisionSurface::Visitor& m_visitor;
    Vec3 m_offset;
    bool m_facesUp;
};

class NearestCrossing final : public btTriangleRaycastCallback {
public:
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    std::optional<CollisionSurface::Crossing> nearest;

    // Bullet reports a crossing only if it is nearer than the fraction last returned. Returning
    // this one shortens the line, so the last report is the nearest.
    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        nearest = {fraction, FromBullet(normal)};
        return fraction;
    }
};

// Gives each corner its own index, as Bullet's array wants indices although no corners are shared:
// 6 corners give 0 to 5, two triangles.
std::vector<int> CountTo(size_t count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

class MeshSurface final : public CollisionSurface {
public:
    // Needs at least one corner, which FromTriangles ensures. Corners left over after the last
    // full triangle are ignored: 7 corners make 7 / 3 = 2 triangles.
    explicit MeshSurface(std::vector<Vec3> corners)
        : m_corners(std::move(corners)), m_indices(CountTo(m_corners.size())),
          m_array(int(m_indices.size() / 3), m_indices.data(), 3 * sizeof(int), int(m_corners.size()), &m_corners[0].x,
                  sizeof(Vec3)),
          m_shape(&m_array, true) {}

    Bounds LocalBounds() const override {
        return Bounds{FromBullet(m_shape.getLocalAabbMin()), FromBullet(m_shape.getLocalAabbMax())};
    }

    void VisitTriangles(const Bounds& area, Visitor& visitor) const override {
        TriangleRelay relay(visitor, Vec3(0.0f), false);
        m_shape.processAllTriangles(&relay, ToBullet(area.min), ToBullet(area.max));
    }

    std::optional<Crossing> FirstCrossing(const Vec3& from, const Vec3& to) const override {
        NearestCrossing crossing(ToBullet(from), ToBullet(to));
        m_shape.performRaycast(&crossing, crossing.m_from, crossing.m_to);
        return crossing.nearest;
    }

    std::unique_ptr<btCollisionShape> MakeBulletShape(const Vec3& scale) const override {
        // The scaled shape wraps m_shape, so one search tree serves colliders of different scales.
        return std::make_unique<btScaledBvhTriangleMeshShape>(&m_shape, ToBullet(scale));
    }

private:
    // The order of these fields matters: the array points into the corners and indices, and the
    // shape builds its tree from the array while it is constructed.
    std::vector<Vec3> m_corners;
    std::vector<int> m_indices;
    btTriangleIndexVertexArray m_array;
    mutable btBvhTriangleMeshShape m_shape;  // Bullet's searches are not marked const
};

class HeightSurface final : public CollisionSurface {
public:
    // Copies the samples because Bullet keeps a bare pointer to them. The copy and its range must
    // be declared before m_shape, which is constructed from both.
    HeightSurface(std::span<const float> heights, int resolution, float cellSize)
        : m_heights(heights.begin(), heights.end()), m_range(std::ranges::minmax(heights)),
          m_shape(resolution, resolution, m_heights.data(), m_range.min, m_range.max, 1, false) {
        m_shape.setUseDiamondSubdivision();
        m_shape.setLocalScaling({cellSize, 1.0f, cellSize});
        // A row of samples has one cell fewer than samples: 5 samples with cells of 2 span 8,
        // which puts the middle at 4.
        const float side = static_cast<float>(resolution - 1) * cellSize;
        m_bounds = {{0.0f, m_range.min, 0.0f}, {side, m_range.max, side}};
        m_middle = m_bounds.Center();
    }

    Bounds LocalBounds() const override { return m_bounds; }

    void VisitTriangles(const Bounds& area, Visitor& visitor) const override {
        TriangleRelay relay(visitor, m_middle, true);
        m_shape.processAllTriangles(&relay, ToBullet(area.min - m_middle), ToBullet(area.max - m_middle));
    }

    std::optional<Crossing> FirstCrossing(const Vec3& from, const Vec3& to) const override {
        // Bullet's own walk along the grid loses upright rays, so the line is searched as a row of small boxes.
        constexpr float STRETCH = 4.0f;
        constexpr float SLACK = 0.01f;
        NearestCrossing crossing(ToBullet(from - m_middle), ToBullet(to - m_middle));
        // The extra one gives an upright line its single box. A level run of 10 gives 1 + int(2.5)
        // = 3 stretches.
        const int stretches = 1 + int(Length(Vec2(to.x - from.x, to.z - from.z)) / STRETCH);
        for (int i = 0; i < stretches; ++i) {
            const float end = float(i + 1) / float(stretches);
            const Vec3 a = glm::mix(from, to, float(i) / float(stretches)) - m_middle;
            const Vec3 b = glm::mix(from, to, end) - m_middle;
            // The slack gives thickness to boxes that would be flat, as those of upright or level
            // lines are.
            m_shape.processAllTriangles(&crossing, ToBullet(glm::min(a, b) - SLACK), ToBullet(glm::max(a, b) + SLACK));
            // Triangles are tested against the whole line, not just this stretch, so a crossing
            // may lie further on, where a nearer one is still to be found. With 3 stretches, a
            // crossing at 0.5 does not end the search after the first, which ends at 0.33, but
            // does after the second.
            if (crossing.nearest && crossing.nearest->fraction <= end) break;
        }
        return crossing.nearest;
    }

    std::unique_ptr<btCollisionShape> MakeBulletShape(const Vec3&) const override {
        // Moves the centred shape back to the frame that starts at the origin. The compound does
        // not own its child, and the scale is ignored.
        auto placed = std::make_unique<btCompoundShape>(false);
        placed->addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(m_middle)), &m_shape);
        return placed;
    }

private:
    std::vector<float> m_heights;
    std::ranges::minmax_result<float> m_range;
    mutable btHeightfieldTerrainShape m_shape;  // centred on m_middle
    Bounds m_bounds;
    Vec3 m_middle{};
};

}

std::shared_ptr<const CollisionSurface> CollisionSurface::FromTriangles(std::vector<Vec3> corners) {
    if (corners.size() < 3) return nullptr;
    return std::make_shared<MeshSurface>(std::move(corners));
}

std::shared_ptr<const CollisionSurface> CollisionSurface::FromHeights(std::span<const float> heights, int resolution,
                                                                      float cellSize) {
    // One cell takes two samples a side. The product is taken in a wider type, as a resolution of
    // 50000 squared would overflow an int. Samples beyond the square are accepted.
    if (resolution < 2 || std::ssize(heights) < std::ptrdiff_t{resolution} * resolution) return nullptr;
    return std::make_shared<HeightSurface>(heights, resolution, cellSize);
}

}
