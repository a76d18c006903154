#include "engine/render/gl/Shadows.h"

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
    const Vec3 slant = toSun / std::max(toSun.y, LOWEST_SUN);
    return {1, 0, 0, 0, -slant.x, -slant.z, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
}

Mat4 ToUnitCube(const Bounds& bounds) {
    return glm::translate(glm::scale(Mat4(), 1.0f / bounds.Size()), -bounds.min);
}

/// Clears the map and draws into all but its rim, which therefore lights whatever lies outside.
template <class DrawCasters>
void DrawMap(Device& device, const GpuTarget& map, DrawCasters drawCasters) {
    map.Bind();
    device.Clear({});
    device.SetSurface(Surface::TwoSided);
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, map.Size().x - 2, map.Size().y - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4.0f);
    drawCasters();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

}

Bounds Shadows::ActorRegion(const View& view) {
    const Vec3 center = view.position + Flat(view.forward) * ACTOR_REGION_SIDE * 0.35f;
    return Bounds::FromCenter(center, {ACTOR_REGION_SIDE, ACTOR_REGION_HEIGHT, ACTOR_REGION_SIDE});
}

bool Shadows::SunCasts(const ViewBlock& block) {
    return std::max({block.sunLight.r, block.sunLight.g, block.sunLight.b}) >= FAINTEST_CASTING_SUN;
}

Name Shadows::SurfaceOptions(Closeness closeness, bool sunCasts) {
    switch (closeness) {
    case Closeness::AtLens: return sunCasts ? "FADES_NEAR SHADOWED ACTOR_SHADOWS" : "FADES_NEAR";
    case Closeness::Near: return sunCasts ? "SHADOWED ACTOR_SHADOWS" : "";
    case Closeness::Far: return sunCasts ? "SHADOWED" : "";
    }
    return {};
}

Name Shadows::TerrainOptions(Closeness closeness, bool sunCasts) {
    if (!sunCasts) return {};
    return closeness == Closeness::Far ? "SHADOWED" : "SHADOWED ACTOR_SHADOWS";
}

void Shadows::Draw(Device& device, const View& view, const Scenery& scenery, Actors& actors, ViewBlock& block) {
    if (m_bakedRevision != scenery.Revision() || m_bakedSun != block.toSun) BakeScenery(device, scenery, block.toSun);
    block.toSceneryShadow = m_toSceneryMap;

    // Moving by whole texels keeps the edges of shadows from crawling.
    constexpr float TEXEL = ACTOR_REGION_SIDE / ACTOR_MAP_SIDE;
    const Mat4 projection = AlongSunlight(block.toSun);
    const Vec3 center = glm::round(Vec3(projection * Vec4(ActorRegion(view).Center(), 1.0f)) / TEXEL) * TEXEL;
    block.toActorShadow =
        ToUnitCube(Bounds::FromCenter(center, {ACTOR_REGION_SIDE, ACTOR_REGION_SIDE, ACTOR_REGION_HEIGHT})) *
        projection;
    DrawMap(device, m_actorMap.Require(IVec2(ACTOR_MAP_SIDE), GpuTarget::Kind::Shadow),
            [&] { actors.DrawShadows(block.toActorShadow); });

    m_sceneryMap.DepthTexture().Bind(Unit::SceneryShadow);
    m_actorMap.DepthTexture().Bind(Unit::ActorShadow);
}

void Shadows::BakeScenery(Device& device, const Scenery& scenery, Vec3 toSun) {
    m_bakedRevision = scenery.Revision();
    m_bakedSun = toSun;

    const Mat4 projection = AlongSunlight(toSun);
    Bounds covered;
    for (const Bounds& chunk : scenery.ShadowCasters().ChunkBounds()) {
        if (chunk.IsEmpty()) continue;
        for (const Vec3& corner : {chunk.min, chunk.max})
            for (const float height : {chunk.min.y, chunk.max.y})
                covered.Encapsulate(Vec3(projection * Vec4(corner.x, height, corner.z, 1.0f)));
    }
    if (covered.IsEmpty()) covered.Encapsulate(Vec3(0.0f));
    covered = {covered.min - 1.0f, covered.max + 1.0f};
    m_toSceneryMap = ToUnitCube(covered) * projection;

    const auto wanted = unsigned(std::max(covered.Size().x, covered.Size().y) * SCENERY_TEXELS_PER_METRE);
    m_sceneryMap.Require(IVec2(std::bit_ceil(std::min(wanted, LARGEST_SCENERY_MAP))), GpuTarget::Kind::Shadow);
    const FrameStats frameSoFar = device.stats;
    DrawMap(device, m_sceneryMap, [&] {
        device.Use(SHADOW_SHADER);
        device.Set("toShadow", m_toSceneryMap);
        scenery.ShadowCasters().DrawFinestLevel(device);
    });
    device.stats = frameSoFar;
}

}
