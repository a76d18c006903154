/*
 * Measures the signed gap between an upright capsule and one convex piece, and sweeps the capsule
 * against that piece. SeparationFrom picks the Separate overload for the shape in the variant;
 * each overload reduces the capsule to its axis, finds where axis and piece come closest, and
 * takes the radii off that distance. FirstTouch calls SeparationFrom repeatedly, moving the
 * capsule on by what the last gap allows. Nothing is kept between calls.
 */
#include "engine/physics/Obstacle.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Compared with squared lengths, so it stands for a length of 0.000001. Below it a division would
// give no usable direction.
constexpr float TINY_SQUARE = 1e-12f;
// Each halving doubles the precision: 18 of them narrow the whole axis down to 1/262144 of its
// length.
constexpr int BOX_BISECTIONS = 18;
constexpr int MAX_NEWTON_STEPS = 16;

struct ClosestPair {
    Vec3 onAxis;
    Vec3 onObstacle;

    float SquaredDistance() const { return Dot(onAxis - onObstacle, onAxis - onObstacle); }
};

ClosestPair ClosestToSegment(const UprightCapsule& capsule, const Vec3& from, const Vec3& to) {
    const Vec3 edge = to - from;
    const Vec3 toBase = capsule.base - from;

    // Seen from above the axis is a point, which gives the nearest place on the edge to the endless axis.
    const float flatSquare = edge.x * edge.x + edge.z * edge.z;
    // A vertical edge has no extent from above, so 0 stands in and the height below is measured to
    // `from`; the projection at the end then finds the right place on the edge.
    const float flatAlong =
        flatSquare > TINY_SQUARE ? Clamp01((toBase.x * edge.x + toBase.z * edge.z) / flatSquare) : 0.0f;
    const float height = std::clamp(edge.y * flatAlong - toBase.y, 0.0f, capsule.axisLength);
    const Vec3 onAxis = capsule.base + Vec3(0.0f, height, 0.0f);

    const float square = Dot(edge, edge);
    // Projected anew because clamping the height may have moved the axis point away from the place
    // found above. For a vertical edge from y = 5 to y = 1 and an axis from 0 to 2, the height
    // becomes 2 and `along` (-3 * -4) / 16 = 0.75, which is y = 2.
    const float along = square > TINY_SQUARE ? Clamp01(Dot(onAxis - from, edge) / square) : 0.0f;
    return {onAxis, from + edge * along};
}

Separation Between(const ClosestPair& pair, float radii, const Vec3& fallbackNormal) {
    const float square = pair.SquaredDistance();
    // The axis touches the piece, so the difference has no direction to normalise. The overlap is
    // then the full radii, along the normal that the caller chose.
    if (square <= TINY_SQUARE) return {-radii, fallbackNormal, pair.onObstacle};
    const float distance = std::sqrt(square);
    return {distance - radii, (pair.onAxis - pair.onObstacle) / distance, pair.onObstacle};
}

Separation Separate(const UprightCapsule& capsule, const Obstacle::Rod& rod) {
    Separation separation =
        Between(ClosestToSegment(capsule, rod.from, rod.to), capsule.radius + rod.radius, {1, 0, 0});
    // Between saw only the rod's centre line, so its point is moved out to the surface.
    separation.point += separation.normal * rod.radius;
    return separation;
}

// Needs the normal as the corners wind, not one flipped towards the capsule, or inside and outside
// would swap. The point may lie off the plane, as an offset along the normal adds nothing to the
// products. Points on an edge count as inside.
bool LiesOver(const Obstacle::Triangle& triangle, const Vec3& windingNormal, const Vec3& point) {
    const auto isInside = [&](const Vec3& from, const Vec3& to) {
        return Dot(Cross(to - from, point - from), windingNormal) >= 0.0f;
    };
    return isInside(triangle.a, triangle.b) && isInside(triangle.b, triangle.c) && isInside(triangle.c, triangle.a);
}

ClosestPair ClosestToEdges(const UprightCapsule& capsule, const Obstacle::Triangle& triangle) {
    ClosestPair best = ClosestToSegment(capsule, triangle.a, triangle.b);
    for (const ClosestPair& pair :
         {ClosestToSegment(capsule, triangle.b, triangle.c), ClosestToSegment(capsule, triangle.c, triangle.a)}) {
        if (pair.SquaredDistance() < best.SquaredDistance()) best = pair;
    }
    return best;
}

Separation Separate(const UprightCapsule& capsule, const Obstacle::Triangle& triangle) {
    const Vec3 winding = Cross(triangle.b - triangle.a, triangle.c - triangle.a);
    const float square = Dot(winding, winding);
    // A triangle without area has no plane, but its edges can still be touched.
    if (square <= TINY_SQUARE) return Between(ClosestToEdges(capsule, triangle), capsule.radius, {0, 1, 0});

    Vec3 normal = winding / std::sqrt(square);
    const Vec3 middle = (capsule.base + capsule.Top()) * 0.5f;
    // Terrain keeps its upward normal even when the capsule is mostly below it; other triangles
    // turn their normal to the side where the middle of the capsule is.
    if ((triangle.facesUp ? normal.y : Dot(middle - triangle.a, normal)) < 0.0f) normal = -normal;

    // Since the axis is upright, the sign of normal.y alone tells which end is lower over the
    // plane.
    const Vec3 nearEnd = normal.y >= 0.0f ? capsule.base : capsule.Top();
    const Vec3 farEnd = normal.y >= 0.0f ? capsule.Top() : capsule.base;
    const float nearHeight = Dot(nearEnd - triangle.a, normal);
    const float farHeight = Dot(farEnd - triangle.a, normal);

    // Where the axis comes closest to the plane: at an end, or where it pierces it.
    const bool pierces = nearHeight < 0.0f && farHeight > 0.0f;
    const bool isBehind = farHeight <= 0.0f && nearHeight < 0.0f;
    // With heights -1 and 3 the axis pierces the plane at -1 / (-1 - 3) = 0.25 of the way from the
    // near end.
    const Vec3 closest = pierces    ? glm::mix(nearEnd, farEnd, nearHeight / (nearHeight - farHeight))
                         : isBehind ? farEnd
                                    : nearEnd;
    if (!LiesOver(triangle, winding, closest))
        return Between(ClosestToEdges(capsule, triangle), capsule.radius, normal);
    // The whole axis is below the surface, so the capsule is held off downwards: a far end at -2
    // with radius 0.5 leaves a gap of 1.5.
    if (isBehind) return {-farHeight - capsule.radius, -normal, farEnd - normal * farHeight};
    // For a piercing axis the near height is negative: -1 with radius 0.5 gives -1.5, the way
    // along the normal that lifts the near end a radius clear of the plane.
    return {nearHeight - capsule.radius, normal, nearEnd - normal * nearHeight};
}

/// For an axis that runs through the box, in the box's frame: the face through which it leaves soonest.
Separation ShallowestFace(const Vec3& from, const Vec3& to, const Vec3& halfSize) {
    Separation best{-INFINITE, {}, {}};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            // The end that is deeper behind this face decides. With half size 1 and ends at 0.2
            // and 0.8, the gap is -0.8 for the positive side and -1.8 for the negative one; the
            // largest gap is the shortest way out.
            const float gap = std::min(from[axis] * side, to[axis] * side) - halfSize[axis];
            if (gap <= best.gap) continue;
            best = {gap, Vec3(0.0f), glm::clamp(from, -halfSize, halfSize)};
            best.normal[axis] = side;
            best.point[axis] = halfSize[axis] * side;
        }
    }
    return best;
}

Separation Separate(const UprightCapsule& capsule, const Obstacle::Box& box) {
    // In the box's own frame the closest point is a plain clamp per axis. The result is turned
    // back at the end.
    const Quat toBox = Inverse(box.rotation);
    const Vec3 from = toBox * (capsule.base - box.center);
    const Vec3 axis = toBox * Vec3(0.0f, capsule.axisLength, 0.0f);
    const auto pairAt = [&](float along) {
        const Vec3 point = from + axis * along;
        return ClosestPair{point, glm::clamp(point, -box.halfSize, box.halfSize)};
    };
    const auto approachesAt = [&](float along) {
        const ClosestPair pair = pairAt(along);
        // The sign of this product is the sign of the distance's slope along the axis.
        return Dot(pair.onAxis - pair.onObstacle, axis) < 0.0f;
    };

    // The distance to a box is convex along the axis, so its least value lies where the slope changes sign.
    float low = 0.0f;
    // If the distance does not fall at the base, the base is already closest and the loop is
    // skipped. If it falls all along, `high` stays at exactly 1, the top.
    float high = approachesAt(0.0f) ? 1.0f : 0.0f;
    for (int i = 0; i < BOX_BISECTIONS && high > 0.0f; ++i) {
        const float middle = (low + high) * 0.5f;
        (approachesAt(middle) ? low : high) = middle;
    }

    const ClosestPair pair = pairAt(high);
    Separation local = Between(pair, 0.0f, {0, 1, 0});
    // A point inside the box clamps to itself and yields no direction, so the normal must come
    // from a face. The radius is left out until the last line, so this tests the axis and not the
    // capsule's surface.
    if (local.gap < 1e-4f) local = ShallowestFace(from, from + axis, box.halfSize);
    return {local.gap - capsule.radius, box.rotation * local.normal, box.center + box.rotation * local.point};
}

}

Separation Obstacle::SeparationFrom(const UprightCapsule& capsule) const {
    return std::visit([&](const auto& piece) { return Separate(capsule, piece); }, shape);
}

std::optional<SweepEnd> Obstacle::FirstTouch(const UprightCapsule& capsule, const Vec3& direction,
                                             float maxDistance) const {
    // The gap between convex shapes is convex along a straight path, so Newton's steps cannot overshoot.
    SweepEnd touch;
    for (int i = 0; i < MAX_NEWTON_STEPS; ++i) {
        // Measured from the starting capsule each time, so that rounding does not build up in its
        // position.
        touch.separation = SeparationFrom(capsule.MovedBy(direction * touch.distance));
        const float approach = -Dot(touch.separation.normal, direction);
        // Must precede the gap test: a capsule that overlaps but moves away, or slides along, has
        // no touch.
        if (approach < 1e-4f) return std::nullopt;
        if (touch.separation.gap <= SweepEnd::TOLERANCE) break;
        // `approach` is how much gap is lost per unit travelled, which holds only for a unit
        // direction. A gap of 1 at an approach of 0.5 allows a step of 2.
        touch.distance += touch.separation.gap / approach;
        if (touch.distance > maxDistance) return std::nullopt;
    }
    return touch;
}

}
