/*
 * Keeps two depth maps along the sunlight: one of all the scenery, baked in steps over several
 * frames, and one of the actors near the camera, drawn anew by each Draw. Draw bakes the scenery
 * at once when it has to; else Follow compares the scenery's blocks with those in the map and
 * either queues the new ones or plans a replacement, which Bake fills while the old map stays in
 * use. Draw then writes both matrices into the ViewBlock and binds the maps, so it must come after
 * Scenery::Update and before anything that looks up shadows.
 */
#include "engine/render/gl/Shadows.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/gl/Actors.h"
#include "engine/render/gl/Scenery.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <bit>

namespace Engine {
namespace {

constexpr int ACTOR_MAP_SIDE = 1024;
constexpr float ACTOR_REGION_SIDE = 44.0f;
constexpr float ACTOR_REGION_HEIGHT = 80.0f;
constexpr float SCENERY_TEXELS_PER_METRE = 20.0f;
constexpr unsigned LARGEST_SCENERY_MAP = 4096;
constexpr float LOWEST_SUN = 0.15f;
/// Below this radiance, in its brightest channel, the sun lights too little for a shadow of it to be seen.
constexpr float FAINTEST_CASTING_SUN = 0.3f;

/// From the world to (x, z) on the level plane, along the sunlight, with depth downwards.
Mat4 AlongSunlight(Vec3 toSun) {
    // Sideways travel of the light per metre of height. With the sun at (0.6, 0.8, 0) it is 0.75,
    // so a point at x = 10 and 4 m up lands at x = 7. The lower limit keeps a setting sun from
    // drawing shadows out without end.
    const Vec3 slant = toSun / std::max(toSun.y, LOWEST_SUN);
    return {1, 0, 0, 0, -slant.x, -slant.z, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
}

// Divides by the size, so the bounds must have some extent on all three axes.
Mat4 ToUnitCube(const Bounds& bounds) {
    return glm::translate(glm::scale(Mat4(), 1.0f / bounds.Size()), -bounds.min);
}

/// Draws into all but the map's rim, which therefore lights whatever lies outside; clears it first unless it is to be
/// added to.
template <class DrawCasters>
void DrawMap(Device& device, const GpuTarget& map, DrawCasters drawCasters, bool addTo = false) {
    map.Bind();
    // Clearing comes before the scissor is switched on, as glClear obeys it and would leave old
    // depths in the rim.
    if (!addTo) device.Clear({});
    device.SetSurface(Surface::TwoSided);
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, map.Size().x - 2, map.Size().y - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, more so on steep faces, so that a lit face does
    // not shadow itself.
    glPolygonOffset(1.5f, 4.0f);
    drawCasters();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

}

Bounds Shadows::ActorRegion(const View& view) {
    // Set ahead, as most of what is seen lies there: a level view along an axis gets 37.4 m in
    // front and 6.6 m behind.
    const Vec3 center = view.position + Flat(view.forward) * ACTOR_REGION_SIDE * 0.35f;
    return Bounds::FromCenter(center, {ACTOR_REGION_SIDE, ACTOR_REGION_HEIGHT, ACTOR_REGION_SIDE});
}

bool Shadows::SunCasts(const ViewBlock& block) {
    return std::max({block.sunLight.r, block.sunLight.g, block.sunLight.b}) >= FAINTEST_CASTING_SUN;
}

void ActorShade::Cast(const Bounds& caster, Vec3 toSun) {
    // Down to a little below the caster's feet, for ground that falls away from it, and a texel's filter wider.
    constexpr float FALL = 4.0f;
    constexpr float FILTER = 0.1f;
    // The box is swept along the light by the caster's height and FALL: one 2 m tall moves 6 m,
    // which takes its top to 4 m below its feet. The box around both ends is larger than the
    // shadow, so Meets may say yes too often.
    const Vec3 slant = toSun / std::max(toSun.y, LOWEST_SUN);
    Bounds swept{caster.min - FILTER, caster.max + FILTER};
    swept.Encapsulate(
        Bounds{swept.min - slant * (caster.Size().y + FALL), swept.max - slant * (caster.Size().y + FALL)});
    m_boxes.push_back(swept);
}

bool ActorShade::Meets(const Bounds& bounds) const {
    return std::ranges::any_of(m_boxes, [&](const Bounds& box) { return box.Intersects(bounds); });
}

// The words must match the #ifdefs of the shaders. DISTANT is read only inside the SHADOWED part,
// so it comes with it.
Name Shadows::SurfaceOptions(bool fades, Lookups lookups) {
    switch (lookups) {
    case Lookups::None: return fades ? "FADES_NEAR" : "";
    case Lookups::Distant: return fades ? "FADES_NEAR SHADOWED DISTANT" : "SHADOWED DISTANT";
    case Lookups::Scenery: return fades ? "FADES_NEAR SHADOWED" : "SHADOWED";
    case Lookups::SceneryAndActors: return fades ? "FADES_NEAR SHADOWED ACTOR_SHADOWS" : "SHADOWED ACTOR_SHADOWS";
    }
    return {};
}

// Distant and Scenery share one program, because the lookup per vertex has no DISTANT variant.
Name Shadows::SmallFaceOptions(Lookups lookups) {
    switch (lookups) {
    case Lookups::None: return {};
    case Lookups::Distant:
    case Lookups::Scenery: return "SUN_PER_VERTEX";
    case Lookups::SceneryAndActors: return "SUN_PER_VERTEX ACTOR_SHADOWS";
    }
    return {};
}

Name Shadows::TerrainOptions(Lookups lookups) {
    switch (lookups) {
    case Lookups::None: return {};
    case Lookups::Distant: return "SHADOWED DISTANT";
    case Lookups::Scenery: return "SHADOWED";
    case Lookups::SceneryAndActors: return "SHADOWED ACTOR_SHADOWS";
    }
    return {};
}

namespace {

/// Where the scenery's casters reach, along the sunlight, in the frame of the world at the shift.
Bounds CoverOf(const Scenery& scenery, Vec3 toSun, Vec3 shift) {
    const Mat4 projection = AlongSunlight(toSun);
    Bounds covered;
    for (const Scenery::Block& block : scenery.Blocks()) {
        const Vec3 offset = shift - block.shift;
        for (const Bounds& chunk : block.casters.ChunkBounds()) {
            if (chunk.IsEmpty()) continue;
            // Two opposite corners at both heights are enough: each map axis depends on height and
            // on just one of x and z, so the other four corners cannot widen the box.
            for (const Vec3& corner : {chunk.min + offset, chunk.max + offset})
                for (const float height : {chunk.min.y + offset.y, chunk.max.y + offset.y})
                    covered.Encapsulate(Vec3(projection * Vec4(corner.x, height, corner.z, 1.0f)));
        }
    }
    return covered;
}

bool IsWithin(const Bounds& inner, const Bounds& outer) {
    // Scenery without casters fits into any map and so never calls for a new one.
    return inner.IsEmpty() || (glm::all(glm::greaterThanEqual(inner.min, outer.min)) &&
                               glm::all(glm::lessThanEqual(inner.max, outer.max)));
}

std::vector<int> IdsOf(const Scenery& scenery) {
    std::vector<int> ids;
    ids.reserve(scenery.Blocks().size());
    for (const Scenery::Block& block : scenery.Blocks()) ids.push_back(block.id);
    return ids;
}

}

Mat4 Shadows::SceneryMap::ToMapNow() const {
    // The map stays in the frame it was baked in, and points are taken back to it: baked at shift
    // 0 and used at -100, a point now at 20 is looked up at 120.
    return toMap * glm::translate(Mat4(), shift - RenderWorld::Get().originShift);
}

Shadows::SceneryMap Shadows::Plan(const Scenery& scenery, Vec3 toSun) {
    SceneryMap map;
    map.shift = RenderWorld::Get().originShift;
    map.covered = CoverOf(scenery, toSun, map.shift);
    // Without casters a single point stands in, and the metre added on every side makes a box of 2
    // m that ToUnitCube can divide by.
    if (map.covered.IsEmpty()) map.covered.Encapsulate(Vec3(0.0f));
    map.covered = {map.covered.min - 1.0f, map.covered.max + 1.0f};
    map.toMap = ToUnitCube(map.covered) * AlongSunlight(toSun);
    map.waiting = IdsOf(scenery);
    return map;
}

void Shadows::Follow(const Scenery& scenery, Vec3 toSun) {
    if (std::exchange(m_seenRevision, scenery.Revision()) == scenery.Revision()) return;
    // With a replacement under way, that is the one to keep up to date, as it will take over.
    SceneryMap& map = m_nextSceneryMap ? *m_nextSceneryMap : m_sceneryMap;
    const std::vector<int> ids = IdsOf(scenery);
    // A block half drawn is as good as baked.
    std::set<int> drawn = map.baked;
    // A nextChunk above 0 implies that waiting is not empty, since Bake sets it back to 0 whenever
    // it removes the front block.
    if (map.nextChunk > 0) drawn.insert(map.waiting.front());
    const bool hasLost = std::ranges::any_of(drawn, [&](int id) { return std::ranges::count(ids, id) == 0; });
    // Depth can be added to a map but not taken out, so a lost block, or one that reaches outside,
    // needs a new map.
    if (hasLost || !IsWithin(CoverOf(scenery, toSun, map.shift), map.covered)) {
        // A bake begun anew keeps its target, which is cleared again.
        SceneryMap next = Plan(scenery, toSun);
        next.target = std::move(m_nextSceneryMap ? m_nextSceneryMap->target : m_spareTarget);
        m_nextSceneryMap = std::move(next);
        return;
    }
    // Only a half-drawn front block keeps its place. With 3 baked, 4 half drawn and 5 waiting,
    // blocks 3, 4 and 6 leave 4 and 6 waiting.
    if (map.nextChunk == 0) map.waiting.clear();
    map.waiting.resize(std::min<size_t>(map.waiting.size(), 1));
    std::ranges::copy_if(ids, std::back_inserter(map.waiting), [&](int id) { return !drawn.contains(id); });
}

// Progress is kept in the map itself, so each call goes on where the last one stopped. Returns
// true once nothing is left to draw.
bool Shadows::Bake(Device& device, const Scenery& scenery, SceneryMap& map, FrameBudget& budget) {
    // Each step clears a strip of the map, or draws a few of a block's chunks.
    constexpr int ROWS_A_STEP = 128;
    constexpr int VERTICES_A_STEP = 12'000;
    const FrameStats frameSoFar = device.stats;
    // Sides are powers of two: 60 m wants 1200 texels and gets 2048, while 300 m wants 6000 and is
    // held to 4096, with coarser texels.
    const auto wanted = unsigned(std::max(map.covered.Size().x, map.covered.Size().y) * SCENERY_TEXELS_PER_METRE);
    const IVec2 size(std::bit_ceil(std::min(wanted, LARGEST_SCENERY_MAP)));
    if (map.target.Size() != size) {
        if (!budget.Allows()) return false;
        map.target.Require(size, GpuTarget::Kind::Shadow);
    }
    const int side = map.target.Size().y;
    for (; map.clearedRows < side && budget.Allows(); map.clearedRows += ROWS_A_STEP) {
        map.target.Bind();
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, map.clearedRows, side, ROWS_A_STEP);
        device.Clear({});
        glDisable(GL_SCISSOR_TEST);
    }
    // Nothing is drawn until the last strip is cleared, as a later strip would wipe out what had
    // been drawn there.
    const bool isCleared = map.clearedRows >= side;
    while (isCleared && !map.waiting.empty() && budget.Allows()) {
        const auto block = std::ranges::find(scenery.Blocks(), map.waiting.front(), &Scenery::Block::id);
        if (block == scenery.Blocks().end()) {
            map.waiting.erase(map.waiting.begin());
            map.nextChunk = 0;
            continue;
        }
        const ChunkedMesh& casters = block->casters;
        // The count is tested before a chunk is added, so the last one may overshoot: chunks of
        // 5,000 vertices go three to a step.
        int end = map.nextChunk;
        while (end < casters.ChunkCount() && casters.FinestVertexCount(map.nextChunk, end) < VERTICES_A_STEP) ++end;
        DrawMap(
            device, map.target,
            [&] {
                device.Use(SHADOW_SHADER);
                device.Set("toShadow", map.ToMapNow());
                casters.DrawFinestChunks(device, map.nextChunk, end - map.nextChunk, Scenery::OffsetOf(*block));
            },
            true);
        map.nextChunk = end;
        if (end == casters.ChunkCount()) {
            map.baked.insert(block->id);
            map.waiting.erase(map.waiting.begin());
            map.nextChunk = 0;
        }
    }
    // Puts the counters back, so that the frame's statistics leave out the baking.
    device.stats = frameSoFar;
    return isCleared && map.waiting.empty();
}

void Shadows::Draw(Device& device, const View& view, const Scenery& scenery, Actors& actors, ViewBlock& block,
                   FrameBudget& budget) {
    if (m_bakedSun != block.toSun || scenery.HasMergedAtOnce()) {
        // A first bake, a sun that has moved, or scenery near the camera, is made at once. That is also how a new
        // scene begins, which needs no spare.
        m_bakedSun = block.toSun;
        // Makes the Follow below find nothing new, since this plan already covers the present
        // blocks.
        m_seenRevision = scenery.Revision();
        m_nextSceneryMap.reset();
        m_spareTarget = {};
        SceneryMap map = Plan(scenery, block.toSun);
        // The target is taken out before its map is overwritten. Its old contents do no harm, as a
        // new plan has all its rows to clear.
        map.target = std::move(m_sceneryMap.target);
        m_sceneryMap = std::move(map);
        FrameBudget all = FrameBudget::Unlimited();
        Bake(device, scenery, m_sceneryMap, all);
    }
    Follow(scenery, block.toSun);
    if (!m_nextSceneryMap)
        Bake(device, scenery, m_sceneryMap, budget);
    else if (Bake(device, scenery, *m_nextSceneryMap, budget)) {
        // After the swap the optional holds the old map, whose target is kept for the next
        // replacement.
        std::swap(m_sceneryMap, *m_nextSceneryMap);
        m_spareTarget = std::move(m_nextSceneryMap->target);
        m_nextSceneryMap.reset();
    }
    // Worked out anew each time, as the origin may have shifted while the map stayed the same.
    block.toSceneryShadow = m_sceneryMap.ToMapNow();

    // Moving by whole texels keeps the edges of shadows from crawling.
    constexpr float TEXEL = ACTOR_REGION_SIDE / ACTOR_MAP_SIDE;
    const Mat4 projection = AlongSunlight(block.toSun);
    // Rounded after projection, where the texels lie. One is about 0.043 m, so a centre at 10 m
    // moves to 10.012.
    const Vec3 center = glm::round(Vec3(projection * Vec4(ActorRegion(view).Center(), 1.0f)) / TEXEL) * TEXEL;
    block.toActorShadow =
        ToUnitCube(Bounds::FromCenter(center, {ACTOR_REGION_SIDE, ACTOR_REGION_SIDE, ACTOR_REGION_HEIGHT})) *
        projection;
    DrawMap(device, m_actorMap.Require(IVec2(ACTOR_MAP_SIDE), GpuTarget::Kind::Shadow),
            [&] { actors.DrawShadows(block.toActorShadow); });

    m_sceneryMap.target.DepthTexture().Bind(Unit::SceneryShadow);
    // The same depth texture sits on two units, so that distant surfaces can read it through a
    // sampler of their own.
    m_sceneryMap.target.DepthTexture().Bind(Unit::DistantShadow);
    if (!m_nearestTexel) {
        m_nearestTexel = GlName(GlName::Kind::Sampler);
        glSamplerParameteri(m_nearestTexel, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glSamplerParameteri(m_nearestTexel, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glSamplerParameteri(m_nearestTexel, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(m_nearestTexel, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // A bound sampler overrides the texture's own settings, so the comparison that a
        // sampler2DShadow needs must be set here too.
        glSamplerParameteri(m_nearestTexel, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    glBindSampler(GLuint(Unit::DistantShadow), m_nearestTexel);
    m_actorMap.DepthTexture().Bind(Unit::ActorShadow);
}

}
