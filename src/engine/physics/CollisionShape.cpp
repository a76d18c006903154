/*
 * Answers geometric questions about a collider's shape: its bounds, overlaps, rays and swept
 * balls, and its form in Bullet. Boxes and capsules, of which a sphere is the shortest, are solved
 * directly, as an Obstacle for rays and sweeps and through Bullet's GJK for overlaps. A triangle
 * surface is stored unscaled in its own frame, so a query carries its area or ray into that frame.
 * For overlaps and sweeps the triangles found there come back into world space and are tested one
 * by one.
 */
#include "engine/physics/CollisionShape.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/CollisionSurface.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

namespace Engine {

namespace {

/// A ray meets a convex shape as a ball of this radius, which gives it a normal at the point where it ends.
constexpr float RAY_RADIUS = 0.001f;
/// A long sweep searches triangles in stretches of this length, rather than in the one huge box around it.
constexpr float SWEEP_STRETCH = 4.0f;

// Gives the half size of the axis-aligned box around a turned one, to which each turned axis adds
// its absolute reach. A half size of (2, 1, 1) turned by 90 degrees about Y gives (1, 1, 2).
Vec3 TurnedHalfSize(const Quat& rotation, const Vec3& halfSize) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
}

Bounds Centered(const Vec3& center, const Vec3& halfSize) {
    return Bounds{center - halfSize, center + halfSize};
}

Vec3 ToLocal(const CollisionShape& shape, const CollisionShape::Triangles& triangles, const Vec3& point) {
    return Inverse(shape.rotation) * (point - shape.position) / triangles.scale;
}

/// Calls `use` with each triangle, in world space, whose box reaches into the area.
template <class Use>
void ForEachTriangle(const CollisionShape& shape, const Bounds& area, Use use) {
    struct ToWorld final : CollisionSurface::Visitor {
        ToWorld(const CollisionShape& shape, const Vec3& scale, const Bounds& area, Use& use)
            : axes(glm::mat3_cast(shape.rotation)), origin(shape.position), low(area.min), high(area.max), use(use) {
            for (int axis = 0; axis < 3; ++axis) axes[axis] *= scale[axis];
        }
        void Visit(const Obstacle::Triangle& local) override {
            const Obstacle::Triangle t{origin + axes * local.a, origin + axes * local.b, origin + axes * local.c,
                                       local.facesUp};
            // The local box can be larger than the area that it was made from, so the surface may
            // offer triangles outside it. One that just touches the area stays.
            for (int axis = 0; axis < 3; ++axis) {
                if (std::min({t.a[axis], t.b[axis], t.c[axis]}) > high[axis]) return;
                if (std::max({t.a[axis], t.b[axis], t.c[axis]}) < low[axis]) return;
            }
            use(t);
        }
        glm::mat3 axes;
        Vec3 origin, low, high;
        Use& use;
    };

    const auto& triangles = std::get<CollisionShape::Triangles>(shape.form);
    // The area is turned into the local frame and boxed again there, which never makes it too
    // small. The absolute scale keeps the half size positive for a mirrored surface.
    const Vec3 localHalfSize = TurnedHalfSize(Inverse(shape.rotation), area.Extents()) / glm::abs(triangles.scale);
    ToWorld visitor(shape, triangles.scale, area, use);
    triangles.surface->VisitTriangles(Centered(ToLocal(shape, triangles, area.Center()), localHalfSize), visitor);
}

Obstacle AsObstacle(const CollisionShape& convex) {
    if (const auto* box = std::get_if<CollisionShape::Box>(&convex.form)) {
        return {Obstacle::Box{convex.position, convex.rotation, box->halfSize}};
    }
    // Triangles must not come here, as std::get would throw. The axis of a capsule is its own Y:
    // upright at height 1 with a half axis of 0.5, the rod runs from 0.5 to 1.5.
    const auto& capsule = std::get<CollisionShape::Capsule>(convex.form);
    const Vec3 halfAxis = convex.rotation * Vec3(0.0f, capsule.halfAxis, 0.0f);
    return {Obstacle::Rod{convex.position - halfAxis, convex.position + halfAxis, capsule.radius}};
}

/// Calls `use` with Bullet's form of a convex shape, made on the stack. Its margin is its rounding.
template <class Use>
bool WithBulletShape(const CollisionShape& convex, Use use) {
    if (const auto* box = std::get_if<CollisionShape::Box>(&convex.form)) {
        btBoxShape bulletBox(ToBullet(box->halfSize));
        // Intersect adds the margins to the reach, so Bullet's default margin would round the
        // corners of the box.
        bulletBox.setMargin(0.0f);
        return use(bulletBox);
    }
    const auto& capsule = std::get<CollisionShape::Capsule>(convex.form);
    return use(btCapsuleShape(capsule.radius, 2.0f * capsule.halfAxis));
}

bool Intersect(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btGjkEpaSolver2::sResults cores;
    // Measures between the cores, without their margins. It also returns false when the cores
    // overlap; the status tells that from a failure of the solver, which counts as no overlap.
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1.0f, 0.0f, 0.0f), cores)) {
        return cores.status == btGjkEpaSolver2::sResults::Penetrating;
    }
    // Balls of radius 0.5 and 0.3 have points for cores and meet up to 0.8 apart.
    return cores.distance <= a.getMargin() + b.getMargin();
}

std::optional<CollisionShape::Hit> AsHit(const std::optional<SweepEnd>& touch) {
    if (!touch) return std::nullopt;
    return CollisionShape::Hit{touch->distance, touch->separation.point, touch->separation.normal};
}

}

// The height runs from tip to tip, so the caps come off it. Radius 0.5 and height 2 at scale (1,
// 2, 1) along Y give a half axis of 2 - 0.5 = 1.5. Where the caps take up all the height, the half
// axis becomes 0, which is a sphere.
CollisionShape::Capsule CollisionShape::Capsule::Scaled(float radius, float height, Vec3 scale, int axis) {
    scale = glm::abs(scale);
    const float scaledRadius = std::abs(radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    return {scaledRadius, std::max(height * scale[axis] / 2.0f - scaledRadius, 0.0f)};
}

bool CollisionShape::IsSameAs(const CollisionShape& other) const {
    // The comparison is exact, so even a tiny step counts as a change. Equal indices let the
    // std::get calls below succeed.
    if (position != other.position || form.index() != other.form.index()) return false;
    if (const auto* capsule = std::get_if<Capsule>(&form)) {
        const auto& [radius, halfAxis] = std::get<Capsule>(other.form);
        if (capsule->radius != radius || capsule->halfAxis != halfAxis) return false;
        // A sphere takes up the same space at any rotation, a longer capsule here only while its
        // UP stays exactly UP.
        return rotation == other.rotation || halfAxis == 0.0f || (rotation * UP == UP && other.rotation * UP == UP);
    }
    if (rotation != other.rotation) return false;
    if (const auto* box = std::get_if<Box>(&form)) return box->halfSize == std::get<Box>(other.form).halfSize;
    const auto& [surface, scale] = std::get<Triangles>(form);
    const Triangles& theirs = std::get<Triangles>(other.form);
    return surface == theirs.surface && scale == theirs.scale;
}

Bounds CollisionShape::WorldBounds() const {
    if (const auto* capsule = std::get_if<Capsule>(&form)) {
        return Centered(position, glm::abs(rotation * Vec3(0.0f, capsule->halfAxis, 0.0f)) + capsule->radius);
    }
    if (const auto* box = std::get_if<Box>(&form)) return Centered(position, TurnedHalfSize(rotation, box->halfSize));

    const auto& [surface, scale] = std::get<Triangles>(form);
    const Bounds local = surface->LocalBounds();
    // The centre takes the signed scale, because mirroring moves it to the other side.
    return Centered(position + rotation * (local.Center() * scale),
                    TurnedHalfSize(rotation, local.Extents() * glm::abs(scale)));
}

float CollisionShape::InnerRadius() const {
    if (const auto* capsule = std::get_if<Capsule>(&form)) return capsule->radius;
    const auto* box = std::get_if<Box>(&form);
    return box ? std::min({box->halfSize.x, box->halfSize.y, box->halfSize.z}) : 0.0f;
}

float CollisionShape::OuterRadius() const {
    if (const auto* capsule = std::get_if<Capsule>(&form)) return capsule->radius + capsule->halfAxis;
    if (const auto* box = std::get_if<Box>(&form)) return Length(box->halfSize);
    const Bounds bounds = WorldBounds();
    // The bounds need not be centred on the position: a centre 3 m away with extents 2 m long
    // gives 5 m.
    return Distance(bounds.Center(), position) + Length(bounds.Extents());
}

bool CollisionShape::Overlaps(const CollisionShape& other) const {
    // Swaps the two so that the convex one leads, and the swapped call can't swap again. Two
    // surfaces never count as overlapping.
    if (!IsConvex()) return other.IsConvex() && other.Overlaps(*this);

    const btTransform pose = ToBullet(position, rotation);
    return WithBulletShape(*this, [&](const btConvexShape& self) {
        if (other.IsConvex()) {
            return WithBulletShape(other, [&](const btConvexShape& convex) {
                return Intersect(self, pose, convex, ToBullet(other.position, other.rotation));
            });
        }
        bool overlaps = false;
        ForEachTriangle(other, WorldBounds(), [&](const Obstacle::Triangle& corners) {
            if (overlaps) return;
            btTriangleShape triangle(ToBullet(corners.a), ToBullet(corners.b), ToBullet(corners.c));
            triangle.setMargin(0.0f);
            overlaps = Intersect(self, pose, triangle, btTransform::getIdentity());
        });
        return overlaps;
    });
}

// The direction has to be of unit length, since distances come from a projection onto it and from
// fractions of maxDistance. A ray that starts inside a convex shape doesn't hit it.
std::optional<CollisionShape::Hit> CollisionShape::Raycast(const Vec3& origin, const Vec3& direction,
                                                           float maxDistance) const {
    if (IsConvex()) {
        const Obstacle obstacle = AsObstacle(*this);
        if (obstacle.SeparationFrom({origin}).gap < 0.0f) return std::nullopt;
        std::optional<Hit> hit = AsHit(obstacle.FirstTouch({origin, 0.0f, RAY_RADIUS}, direction, maxDistance));
        // The touch tells how far the ball's centre went, which is short of the surface. The
        // contact point's place along the ray gives the distance for the ray itself.
        if (hit) hit->distance = std::max(Dot(hit->point - origin, direction), 0.0f);
        return hit;
    }

    const auto& triangles = std::get<Triangles>(form);
    const std::optional<CollisionSurface::Crossing> crossing = triangles.surface->FirstCrossing(
        ToLocal(*this, triangles, origin), ToLocal(*this, triangles, origin + direction * maxDistance));
    if (!crossing) return std::nullopt;
    // A fraction along a line is the same in both frames even under an uneven scale, while a
    // length is not: 0.25 of 40 m is 10 m in the world.
    const float distance = crossing->fraction * maxDistance;
    // The normal is divided by the scale, where points are multiplied by it, to stay at right
    // angles to a stretched surface.
    return Hit{distance, origin + direction * distance,
               glm::normalize(rotation * (crossing->normal / triangles.scale))};
}

std::optional<CollisionShape::Hit> CollisionShape::SweepSphere(const Vec3& origin, float radius, const Vec3& direction,
                                                               float maxDistance) const {
    const UprightCapsule ball{origin, 0.0f, radius};
    if (IsConvex()) return AsHit(AsObstacle(*this).FirstTouch(ball, direction, maxDistance));

    std::optional<SweepEnd> nearest;
    float reach = maxDistance;
    // A hit doesn't end the search at once, as a large triangle may reach into this stretch and be
    // touched only further on. After a hit at 5 m, the stretches from 0 and 4 m are searched, but
    // not the one from 8 m. With a maxDistance of 0 the first stretch still runs.
    for (int stretch = 0; float(stretch) * SWEEP_STRETCH <= reach; ++stretch) {
        const float start = float(stretch) * SWEEP_STRETCH;
        const Vec3 from = origin + direction * start;
        const Vec3 to = origin + direction * std::min(start + SWEEP_STRETCH, reach);
        const Bounds area = Bounds{glm::min(from, to) - radius, glm::max(from, to) + radius};
        ForEachTriangle(*this, area, [&](const Obstacle::Triangle& triangle) {
            // Each test starts at the origin rather than at the stretch, so the distances need no
            // offset. The shrinking reach keeps a farther triangle from replacing a nearer one.
            if (const std::optional<SweepEnd> touch = Obstacle{triangle}.FirstTouch(ball, direction, reach)) {
                nearest = touch;
                reach = touch->distance;
            }
        });
    }
    return AsHit(nearest);
}

void CollisionShape::CollectObstacles(const Bounds& area, std::vector<Obstacle>& obstacles) const {
    if (IsConvex()) {
        // A convex shape goes in whatever the area is; only triangles are chosen by it. The list
        // is added to, not cleared.
        obstacles.push_back(AsObstacle(*this));
    } else {
        ForEachTriangle(*this, area, [&](const Obstacle::Triangle& triangle) { obstacles.push_back({triangle}); });
    }
}

std::unique_ptr<btCollisionShape> CollisionShape::MakeBulletShape() const {
    if (const auto* box = std::get_if<Box>(&form)) return std::make_unique<btBoxShape>(ToBullet(box->halfSize));
    if (const auto* triangles = std::get_if<Triangles>(&form))
        return triangles->surface->MakeBulletShape(triangles->scale);

    const auto& capsule = std::get<Capsule>(form);
    // A capsule with no length between its caps is made as a real sphere.
    if (capsule.halfAxis <= 0.0f) return std::make_unique<btSphereShape>(capsule.radius);
    return std::make_unique<btCapsuleShape>(capsule.radius, 2.0f * capsule.halfAxis);
}

}
