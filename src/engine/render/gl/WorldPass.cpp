#include "engine/render/gl/WorldPass.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Mesh.h"
#include "engine/render/Ocean.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Terrain.h"
#include "engine/render/gl/AtlasPass.h"
#include "engine/render/gl/Atmosphere.h"

namespace Engine {
namespace {

/// Within this many metres of the camera a terrain or a water that has nothing to show is made ready at once, however
/// many are.
constexpr float NEAR_GROUND = 150.0f;
/// How the scenery in the actors' region is drawn: which of each chunk's parts, whether they fade near the lens, and
/// whether they are lit by the sun. The faces that may fade come first, as they are the nearest, and those out of the
/// sun look up no shadow. Beyond the region, a lookup for faces out of the sun costs less than the draw calls that
/// would spare it, and nothing fades.
struct SceneryDraw {
    ChunkedMesh::Parts parts;
    bool fades;
    bool sunlit;
};
constexpr SceneryDraw NEAR_SCENERY[] = {{{Scenery::FADING, Scenery::SUNLIT}, true, true},
                                        {{Scenery::UNLIT, Scenery::PART_COUNT}, false, false},
                                        {{Scenery::SUNLIT, Scenery::UNLIT}, false, true}};
/// Without a casting sun, all that does not fade is drawn alike.
constexpr SceneryDraw UNSHADOWED_NEAR_SCENERY[] = {{{Scenery::FADING, Scenery::SUNLIT}, true, false},
                                                   {Scenery::STEADY, false, false}};

/// Where faces may fade (see FADES_NEAR): around the lens, and around the line from it to the camera's focus.
Bounds FadeReach(const View& view, std::optional<Vec3> focus) {
    constexpr float WIDEST = 2.0f;
    Bounds reach{view.position, view.position};
    if (focus) reach.Encapsulate(*focus);
    return {reach.min - WIDEST, reach.max + WIDEST};
}

/// Changes whenever a terrain under the water does, and only then.
int RevisionOfGroundUnder(const OceanGrid& water) {
    const Vec3 center = water.Owner().Position();
    const Bounds area = Bounds::FromCenter(center, {water.size.x, INFINITE, water.size.y});
    std::uint32_t revision = 17;
    for (const Terrain* terrain : Terrain::All()) {
        const Bounds bounds = terrain->WorldBounds();
        if (bounds.max.x < area.min.x || bounds.min.x > area.max.x || bounds.max.z < area.min.z ||
            bounds.min.z > area.max.z)
            continue;
        revision = revision * 31u + std::uint32_t(terrain->InstanceId());
        revision = revision * 31u + std::uint32_t(terrain->Revision());
    }
    return int(revision);
}

}

void WorldPass::Draw(const Camera& camera, const GpuTarget& target) {
    const View view = camera.GetView();
    Atmosphere atmosphere(camera, view);
    m_terrains.DropUnused();
    m_waters.DropUnused();
    // What can wait is made as this budget allows: the scenery first, as it casts shadows, and then each kind of work
    // at least its share.
    FrameBudget budget;
    m_scenery.Update(m_device, view, atmosphere.block.toSun, budget);
    const Bounds actorRegion = Shadows::ActorRegion(view);
    const bool sunCasts = Shadows::SunCasts(atmosphere.block);
    m_actors.Gather(view, atmosphere.visibility, actorRegion,
                    sunCasts ? std::optional(atmosphere.block.toSun) : std::nullopt, camera.Subject());
    FrameBudget forShadows = budget.Share(FrameBudget::SHARE);
    if (sunCasts) m_shadows.Draw(m_device, view, m_scenery, m_actors, atmosphere.block, forShadows);

    target.Bind();
    m_device.Clear(atmosphere.background);
    m_device.SetView(atmosphere.block);
    m_actors.DrawSolid();
    FrameBudget forLand = budget.Share(FrameBudget::SHARE);
    DrawLand(view, atmosphere.visibility, actorRegion, FadeReach(view, camera.Focus()), sunCasts, forLand);
    if (atmosphere.skybox) DrawSky(*atmosphere.skybox, view, atmosphere.block.time);
    FrameBudget forWater = budget.Share(FrameBudget::SHARE);
    DrawWater(view, forWater);
    m_actors.DrawSeeThrough();
    m_atlasPass.DrawEffects(view);
}

void WorldPass::DrawLand(const View& view, float visibility, const Bounds& actorRegion, const Bounds& fadeReach,
                         bool sunCasts, FrameBudget& budget) {
    // Making a terrain ready costs a frame as much as drawing many, so it is made over several pictures, meanwhile
    // showing as it was, or not at all: a streamed world's far form stands in for a new tile. Terrains that show
    // already come first, so that one restitched to a new neighbour is made again before that neighbour shows.
    std::vector<std::pair<const Terrain*, GpuTerrain*>> ready;
    for (const bool hasCopy : {true, false}) {
        for (const Terrain* terrain : Terrain::All()) {
            if (m_terrains.HasCopy(*terrain) != hasCopy) continue;
            const bool isNear = view.DistanceTo(terrain->WorldBounds()) <= NEAR_GROUND;
            GpuTerrain* copy = m_terrains.Get(
                *terrain, terrain->Revision(), isNear, budget, [&] { return GpuTerrain::Builder(*terrain); },
                [&](GpuTerrain::Builder&& builder) { return GpuTerrain(m_device, std::move(builder)); });
            if (copy) ready.emplace_back(terrain, copy);
        }
    }

    // Near the camera first, which also lets the depth test spare more hidden pixels. Ground cover grows only there.
    // There, the sunlit faces look up the actors' shadows only where those may fall, and the faces that may fade pay
    // for it only where they can: a program that may discard a pixel has it shaded before its depth is tested.
    const ActorShade& shade = m_actors.Shade();
    const Name standIn = Shadows::SurfaceOptions(true, sunCasts ? Lookups::SceneryAndActors : Lookups::None);
    const auto useSurface = [&](Name options) {
        m_device.Use(SURFACE_SHADER, options, standIn);
        m_device.Set("tint", Color{});
        m_device.Set("figure", 0.0f);
    };
    m_device.SetSurface(Surface::Solid);
    std::span<const SceneryDraw> draws = UNSHADOWED_NEAR_SCENERY;
    if (sunCasts) draws = NEAR_SCENERY;
    for (const SceneryDraw& draw : draws) {
        for (const bool fades : {true, false}) {
            if (fades && !draw.fades) continue;
            for (const Lookups lookups : {Lookups::SceneryAndActors, Lookups::Scenery}) {
                if (!draw.sunlit && lookups == Lookups::Scenery) continue;
                useSurface(Shadows::SurfaceOptions(fades, draw.sunlit ? lookups : Lookups::None));
                m_scenery.Draw(m_device, view, visibility, draw.parts, [&](const Bounds& chunk) {
                    return actorRegion.Intersects(chunk) && (!draw.fades || fadeReach.Intersects(chunk) == fades) &&
                           (!draw.sunlit || shade.For(chunk) == lookups);
                });
            }
        }
    }
    for (const auto& [terrain, copy] : ready)
        copy->DrawCover(m_device, view, *terrain, [&](const Bounds& bed) {
            useSurface(Shadows::SmallFaceOptions(sunCasts ? shade.For(bed) : Lookups::None));
        });
    m_device.SetSurface(Surface::Solid);
    useSurface(Shadows::SurfaceOptions(false, sunCasts ? Lookups::Distant : Lookups::None));
    m_scenery.Draw(m_device, view, visibility, Scenery::ALL,
                   [&](const Bounds& chunk) { return !actorRegion.Intersects(chunk); });
    for (const auto& [terrain, copy] : ready)
        copy->DrawGround(m_device, view, visibility, *terrain, actorRegion, sunCasts ? &shade : nullptr);
}

void WorldPass::DrawSky(const Skybox& skybox, const View& view, float time) {
    if (const Mesh* clouds = skybox.clouds) {
        constexpr float DEGREES_PER_SECOND = 0.12f;
        const Bounds& bounds = clouds->LocalBounds();
        const float scale = view.farPlane / std::max(Length(glm::max(-bounds.min, bounds.max)), 1e-3f) * 1.25f;
        m_device.SetSurface(Surface::Solid);
        m_device.Use(CLOUD_SHADER);
        m_device.SetPose(Pose{{}, Euler(0.0f, time * DEGREES_PER_SECOND, 0.0f), Vec3(scale)}.Matrix());
        m_device.Draw(m_actors.Uploaded(*clouds));
    }
    m_device.SetSurface(Surface::Backdrop);
    m_device.Use(SKY_SHADER);
    m_device.Set("toRay", Mat4(glm::mat3(view.right * view.halfSize.x, view.up * view.halfSize.y, view.forward)));
    m_device.Set("tint", skybox.zenith);
    m_device.DrawWholeTarget();
}

void WorldPass::DrawWater(const View& view, FrameBudget& budget) {
    const RenderWorld& world = RenderWorld::Get();
    for (const OceanGrid* water : world.waters) {
        const Vec3 center = water->Owner().Position();
        // Made whether seen or not, so that it is ready when the camera turns.
        const Bounds bounds = Bounds::FromCenter(center, {water->size.x, 1.0f, water->size.y});
        const GpuMesh* surface = m_waters.Get(
            *water, RevisionOfGroundUnder(*water), view.Sees(bounds) && view.DistanceTo(bounds) <= NEAR_GROUND, budget,
            [&] { return WaterBuilder(*water); },
            [&](const WaterBuilder& builder) { return builder.Upload(m_device); });
        if (!surface || !view.Sees(bounds)) continue;
        m_device.SetSurface(Surface::SeeThroughTwoSided);
        m_device.Use(WATER_SHADER);
        m_device.Set("tint", water->shallow);
        m_device.Set("deepTint", water->deep);
        m_device.Set("amount", water->waveHeight);
        m_device.SetPose(Pose{center}.Matrix());
        m_device.Draw(*surface);
    }
}

}
