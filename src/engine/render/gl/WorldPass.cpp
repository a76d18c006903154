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

void WorldPass::Draw(const Camera& camera, const GpuTarget& target) {
    const View view = camera.GetView();
    Atmosphere atmosphere(camera, view);
    m_terrains.DropUnused();
    m_waters.DropUnused();
    m_scenery.Update(m_device);
    m_actors.Gather(view, atmosphere.visibility, Shadows::ActorRegion(view), camera.Subject());
    m_shadows.Draw(m_device, view, m_scenery, m_actors, atmosphere.block);

    target.Bind();
    m_device.Clear(atmosphere.background);
    m_device.SetView(atmosphere.block);
    m_actors.DrawSolid();
    DrawLand(view, atmosphere.visibility);
    if (atmosphere.skybox) DrawSky(*atmosphere.skybox, view, atmosphere.block.time);
    DrawWater(view);
    m_actors.DrawSeeThrough();
    m_atlasPass.DrawEffects(view);
}

void WorldPass::DrawLand(const View& view, float visibility) {
    const auto uploaded = [&](const Terrain& terrain) -> GpuTerrain& {
        return m_terrains.Get(terrain, terrain.Revision(), [&] { return GpuTerrain(m_device, terrain); });
    };
    m_device.SetSurface(Surface::Solid);
    m_device.Use(SURFACE_SHADER, "FADES_NEAR");
    m_device.Set("tint", Color{});
    m_device.Set("figure", 0.0f);
    m_scenery.Draw(m_device, view, visibility);
    for (const Terrain* terrain : Terrain::All()) uploaded(*terrain).DrawCover(m_device, view, *terrain);
    for (const Terrain* terrain : Terrain::All()) uploaded(*terrain).DrawGround(m_device, view, visibility, *terrain);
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

void WorldPass::DrawWater(const View& view) {
    const RenderWorld& world = RenderWorld::Get();
    for (const OceanGrid* water : world.waters) {
        const Vec3 center = water->Owner().Position();
        if (!view.Sees(Bounds::FromCenter(center, {water->size.x, 1.0f, water->size.y}))) continue;
        m_device.SetSurface(Surface::SeeThroughTwoSided);
        m_device.Use(WATER_SHADER);
        m_device.Set("tint", water->shallow);
        m_device.Set("deepTint", water->deep);
        m_device.Set("amount", water->waveHeight);
        m_device.SetPose(Pose{center}.Matrix());
        m_device.Draw(m_waters.Get(*water, world.terrains.Revision(), [&] { return UploadWater(m_device, *water); }));
    }
}

}
