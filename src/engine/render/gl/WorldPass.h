#pragma once

#include "engine/render/gl/Actors.h"
#include "engine/render/gl/Landscape.h"
#include "engine/render/gl/Scenery.h"
#include "engine/render/gl/Shadows.h"
#include "engine/render/gl/SlicedCache.h"

namespace Engine {

class AtlasPass;
class Camera;
class Skybox;

/// Draws the world as one camera sees it: shadows, all that is solid, the sky, and then all that is see-through.
class WorldPass {
public:
    WorldPass(Device& device, AtlasPass& atlasPass) : m_device(device), m_atlasPass(atlasPass), m_actors(device) {}

    void Draw(const Camera& camera, const GpuTarget& target);

private:
    /// What meets the actors' region of the shadows (see Shadows) is drawn first, and as it needs there.
    /// Faces that may fade fade only in what meets `fadeReach`.
    void DrawLand(const View& view, float visibility, const Bounds& actorRegion, const Bounds& fadeReach, bool sunCasts,
                  FrameBudget& budget);
    void DrawSky(const Skybox& skybox, const View& view, float time);
    void DrawWater(const View& view, FrameBudget& budget);

    Device& m_device;
    AtlasPass& m_atlasPass;
    Actors m_actors;
    Scenery m_scenery;
    Shadows m_shadows;
    SlicedCache<GpuTerrain, GpuTerrain::Builder> m_terrains;
    SlicedCache<GpuMesh, WaterBuilder> m_waters;
};

}
