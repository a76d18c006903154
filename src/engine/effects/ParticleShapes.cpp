/*
 * Makes the triangle lists that particles are drawn with. The first call to ShapeTriangles fills a
 * static table with several variants of each shape, and later calls only look up a span in it.
 * Build picks the recipe for a shape. The recipes put their corners together with a few helpers
 * that append to a flat list without shared vertices, so each triangle can carry its own alpha and
 * light. Recipes that take the random stream differ between variants, and the rest give the same
 * mesh each time.
 */
#include "engine/effects/ParticleShapes.h"

#include "engine/math/Random.h"

#include <array>
#include <cmath>

namespace Engine {
namespace {

using Triangles = std::vector<ShapeVertex>;

// Relies on Crack being the last enumerator: a shape numbered above it would get no row in the
// table, and its lookup would run past the end.
constexpr std::size_t SHAPE_COUNT = std::size_t(ParticleShape::Crack) + 1;
constexpr std::size_t VARIANT_COUNT = 6;

// Step 0 lies straight up and the steps go round towards +X: with 8 steps, step 2 has an angle of
// PI / 2 and lands at (radius, 0). Step `steps` comes back to the start, which Band uses to close
// its loop.
ShapeVertex OnCircle(int step, int steps, float radius, float alpha, float light = 0.0f) {
    const float angle = 2.0f * PI * float(step) / float(steps);
    return {std::sin(angle) * radius, std::cos(angle) * radius, alpha, light};
}

// The corners must follow each other round the outline, because the quad is split along a-c. Given
// in a crossed order, the two triangles would overlap.
void AddQuad(Triangles& mesh, ShapeVertex a, ShapeVertex b, ShapeVertex c, ShapeVertex d) {
    mesh.insert(mesh.end(), {a, b, c, a, c, d});
}

// The modulo joins the last rim point to the first, so 10 rim points give 10 triangles and 30
// vertices. The rim must go round the centre in order; an empty one gives an empty mesh.
Triangles Fan(ShapeVertex centre, const Triangles& rim) {
    Triangles mesh;
    for (std::size_t i = 0; i < rim.size(); ++i) mesh.insert(mesh.end(), {centre, rim[i], rim[(i + 1) % rim.size()]});
    return mesh;
}

// Alpha falls from 1 at the centre to 0 at the rim, so the ten-sided outline itself doesn't show.
Triangles Glow() {
    Triangles rim;
    for (int i = 0; i < 10; ++i) rim.push_back(OnCircle(i, 10, 0.5f, 0.0f));
    return Fan({0.0f, 0.0f, 1.0f, 0.25f}, rim);
}

// Uneven radii and a centre that is off the middle keep the outline from looking like a regular
// hexagon.
Triangles Puff(RandomStream& random) {
    Triangles rim;
    for (int i = 0; i < 6; ++i) rim.push_back(OnCircle(i, 6, random.Range(0.4f, 0.55f), 1.0f));
    Triangles mesh = Fan({-0.08f, 0.1f}, rim);
    // One shade for each triangle makes the puff read as a faceted ball.
    constexpr std::array FACET_LIGHT{0.05f, -0.06f, -0.16f, -0.1f, 0.0f, 0.12f};
    // Fan writes three vertices for each rim point, so i / 3 is the triangle's number: vertices 0
    // to 2 take the first shade, 15 to 17 the sixth. The number of rim points and of shades must
    // stay equal, or this reads past the array.
    for (std::size_t i = 0; i < mesh.size(); ++i) mesh[i].light = FACET_LIGHT[i / 3];
    return mesh;
}

/// A kite with a lit and a shaded half.
Triangles Crystal(float bottom, float waist, float top, float lean) {
    // The two triangles share the edge from bottom to top. At each height the right one is 0.5
    // darker than the left, which makes that edge look like a ridge. `lean` moves the tip
    // sideways.
    return {{0.0f, bottom, 1.0f, 0.1f},  {-0.5f, waist, 1.0f, 0.2f}, {lean, top, 1.0f, 0.5f},
            {0.0f, bottom, 1.0f, -0.4f}, {0.5f, waist, 1.0f, -0.3f}, {lean, top, 1.0f, 0.0f}};
}

// Even steps reach out to 0.5 and odd ones fall back to 0.13, which gives four points: up, right,
// down and left.
Triangles Star() {
    Triangles rim;
    for (int i = 0; i < 8; ++i) rim.push_back(OnCircle(i, 8, i % 2 == 0 ? 0.5f : 0.13f, 0.9f));
    return Fan({0.0f, 0.0f, 1.0f, 0.8f}, rim);
}

// The first rim point is the tip, which sways to a random side and is more transparent than the
// base. The other four are fixed and go round clockwise from the right.
Triangles Flame(RandomStream& random) {
    return Fan({0.0f, -0.12f, 1.0f, 0.35f}, {{random.Range(-0.18f, 0.18f), 0.7f, 0.7f},
                                             {0.36f, -0.02f, 0.85f},
                                             {0.2f, -0.36f, 0.85f},
                                             {-0.2f, -0.36f, 0.85f},
                                             {-0.36f, -0.02f, 0.85f}});
}

// The outer edge is fixed at radius 0.5 with full alpha. An `innerAlpha` of 0 makes the band fade
// out inwards, as for Ring, while 0.8 leaves a nearly solid hoop.
Triangles Band(int steps, float innerRadius, float innerAlpha) {
    Triangles mesh;
    for (int i = 0; i < steps; ++i)
        AddQuad(mesh, OnCircle(i, steps, innerRadius, innerAlpha), OnCircle(i, steps, 0.5f, 1.0f, 0.2f),
                OnCircle(i + 1, steps, 0.5f, 1.0f, 0.2f), OnCircle(i + 1, steps, innerRadius, innerAlpha));
    return mesh;
}

Triangles Plus() {
    constexpr float ARM = 0.16f;
    Triangles mesh;
    AddQuad(mesh, {-ARM, -0.5f}, {-ARM, 0.5f}, {ARM, 0.5f}, {ARM, -0.5f});
    // The side arms begin at the edge of the upright bar and not at the centre, so that no area is
    // covered twice, which would show in a transparent particle.
    for (const float side : {-1.0f, 1.0f})
        AddQuad(mesh, {side * ARM, -ARM}, {side * ARM, ARM}, {side * 0.5f, ARM}, {side * 0.5f, -ARM});
    return mesh;
}

/// One stretch of a stroke that is bright along its spine and fades to both sides.
void AddStroke(Triangles& mesh, ShapeVertex from, ShapeVertex to, float halfWidth) {
    // The sides are offset along x only, whatever the stroke's direction. That suits strokes that
    // mainly climb; a level one would collapse to no area. The side vertices have light 0, so a
    // bright spine also falls back to the particle's colour.
    for (const float side : {-halfWidth, halfWidth})
        AddQuad(mesh, from, to, {to.x + side, to.y, 0.0f}, {from.x + side, from.y, 0.0f});
}

Triangles Beam() {
    Triangles mesh;
    AddStroke(mesh, {0.0f, 0.0f, 1.0f, 0.2f}, {0.0f, 1.0f, 0.0f}, 0.5f);
    return mesh;
}

// Kinks alternate between left and right as the bolt climbs from y = 0 to about 1. The height
// jitter of 0.3 is below half a step, so each kink stays above the last: kink 1 reaches at most
// 1.3 / 9 and kink 2 at least 1.7 / 9. The last one has alpha 0, so the bolt fades out.
Triangles Bolt(RandomStream& random) {
    constexpr int KINKS = 9;
    Triangles mesh;
    ShapeVertex from{0.0f, 0.0f, 1.0f, 0.9f};
    for (int i = 1; i <= KINKS; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const ShapeVertex to{side * random.Range(-0.1f, 0.5f), (float(i) + random.Range(-0.3f, 0.3f)) / KINKS,
                             i == KINKS ? 0.0f : 1.0f, 0.9f};
        // The wide halo leaves out `light` and so keeps the particle's own colour. The narrow,
        // nearly white core is added after it and so lies on top.
        AddStroke(mesh, {from.x, from.y, from.alpha}, {to.x, to.y, to.alpha}, 0.3f);
        AddStroke(mesh, from, to, 0.09f);
        from = to;
    }
    return mesh;
}

/// A stretch of a line that narrows from `from` to `to`: `light` along its spine, fading to `edgeAlpha` at its sides.
void AddTaperedStroke(Triangles& mesh, Vec2 from, Vec2 to, Vec2 halfWidths, float light, float edgeAlpha) {
    const Vec2 along = to - from;
    // The lower bound on the length avoids a division by zero when both ends coincide; the stroke
    // then has no width instead of invalid corners.
    const Vec2 across = Vec2(along.y, -along.x) / std::max(std::hypot(along.x, along.y), 1e-5f);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 fromEdge = from + across * (side * halfWidths.x), toEdge = to + across * (side * halfWidths.y);
        AddQuad(mesh, {from.x, from.y, 1.0f, light}, {to.x, to.y, 1.0f, light}, {toEdge.x, toEdge.y, edgeAlpha, light},
                {fromEdge.x, fromEdge.y, edgeAlpha, light});
    }
}

/// A fissure that runs out from its origin in sharp kinks, widest there, and forks once. Its broken lips are a little
/// lighter than the particle's colour and its seam much darker, so a hot colour reads as glowing depth and an earthen
/// one as a cleft in the ground.
Triangles Crack(RandomStream& random) {
    // Both layers are built side by side but kept apart, so that all of the seam can follow all of
    // the lips. Interleaved, the lips of one stretch would cover the seam of the one before.
    Triangles lips, seam;
    // Along `heading` radians from +Y, in `steps` stretches that narrow from `width`; gives the end of each.
    const auto run = [&](Vec2 at, float heading, float length, float width, int steps, float wander) {
        std::vector<Vec2> ends;
        const float straight = heading;
        for (int i = 0; i < steps; ++i) {
            // Each stretch turns from the one before it, but the clamp holds it within `wander` of
            // the starting heading. The trunk, at most 0.7 radians off, therefore climbs at least
            // cos(0.7), or about 0.76 of its length.
            heading = Clamp(heading + random.Range(-0.9f, 0.9f), straight - wander, straight + wander);
            const Vec2 next = at + Vec2(std::sin(heading), std::cos(heading)) * (length / float(steps));
            // Holds the half widths at both ends of the stretch; the end of one equals the start
            // of the next, so they join without a step. For the trunk they go from 0.12 through
            // about 0.103 down to 0.018, which is 15% of the start.
            const Vec2 widths = width * (1.0f - Vec2(float(i), float(i + 1)) / float(steps) * 0.85f);
            AddTaperedStroke(lips, at, next, widths, 0.1f, 0.0f);
            AddTaperedStroke(seam, at, next, widths * 0.45f, -0.75f, 0.8f);
            ends.push_back(at = next);
        }
        return ends;
    };
    const std::vector<Vec2> trunk = run({0.0f, 0.0f}, 0.0f, 1.0f, 0.12f, 6, 0.7f);
    // The trunk has six ends, and indices 1 to 4 leave out the first and the last, so the fork
    // starts neither near the origin nor at the tip.
    const Vec2 fork = trunk[std::size_t(random.Range(1, 4))];
    const float side = random.Range(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f;
    run(fork, side * random.Range(0.6f, 1.0f), random.Range(0.3f, 0.45f), 0.06f, 3, 0.5f);
    lips.insert(lips.end(), seam.begin(), seam.end());
    return lips;
}

// The stream is shared by everything that is built, so one more random draw in a recipe also
// changes the shapes built after it.
Triangles Build(ParticleShape shape, RandomStream& random) {
    switch (shape) {
    case ParticleShape::Glow: return Glow();
    case ParticleShape::Puff: return Puff(random);
    case ParticleShape::Shard: return Crystal(-0.5f, random.Range(-0.25f, 0.1f), 0.5f, random.Range(-0.2f, 0.2f));
    case ParticleShape::Spark:
        // Corners without a third value keep alpha 1. Only the bottom one is transparent, so the
        // spark trails off downwards from a bright head.
        return Fan({0.0f, 0.25f, 1.0f, 0.6f}, {{0, 0.5f}, {0.5f, 0.25f}, {0, -0.5f, 0}, {-0.5f, 0.25f}});
    case ParticleShape::Star: return Star();
    case ParticleShape::Flame: return Flame(random);
    case ParticleShape::Ring: return Band(24, 0.38f, 0.0f);
    case ParticleShape::Hoop: return Band(10, 0.4f, 0.8f);
    case ParticleShape::Cross: return Plus();
    case ParticleShape::Spike: return Crystal(-0.1f, 0.05f, 1.0f, random.Range(-0.2f, 0.2f));
    case ParticleShape::Beam: return Beam();
    case ParticleShape::Bolt: return Bolt(random);
    case ParticleShape::Crack: return Crack(random);
    }
    return {};
}

}

std::span<const ShapeVertex> ShapeTriangles(ParticleShape shape, std::uint32_t variant) {
    // Built once, on the first call, and kept until the program ends, so the returned spans stay
    // valid and callers may hold on to them.
    static const auto MESHES = [] {
        RandomStream random;
        std::array<std::array<Triangles, VARIANT_COUNT>, SHAPE_COUNT> meshes;
        for (std::size_t i = 0; i < SHAPE_COUNT; ++i)
            for (Triangles& mesh : meshes[i]) mesh = Build(ParticleShape(i), random);
        return meshes;
    }();
    // Any variant number wraps round, so 8 gives variant 2. The shape is used as an index as it is
    // and must be a real enumerator.
    return MESHES[std::size_t(shape)][variant % VARIANT_COUNT];
}

}
