#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Device.h"

namespace Engine {

class Actors;
class Scenery;

/// How near the camera something drawn lies: within reach of the lens, where faces may fade; within the actors' region
/// of the shadows; or beyond it. Only what may fade is drawn as at the lens.
enum class Closeness { AtLens, Near, Far };

/// The sun's shadows, in two maps. The scenery's covers the whole scene and is drawn only when the scenery or the sun
/// changes; the actors' is small, sharp, follows the camera and is drawn for every picture. Terrain casts none.
///
/// Both project along the sunlight onto the level plane, so their texels are squares of the ground.
///
/// A lookup is most of what a shadowed pixel costs, so what lies beyond the actors' region looks up the scenery's map
/// alone, and with a sun too faint for its shadows to show neither map is drawn or looked up.
class Shadows {
public:
    /// Where actors get a shadow.
    static Bounds ActorRegion(const View& view);
    static bool SunCasts(const ViewBlock& block);
    /// The options of the lit surface program for what lies so near: both maps are looked up within the actors' region
    /// and only the scenery's beyond, and faces fade (see FADES_NEAR) only in what is drawn as at the lens.
    /// Those for the lens, with the same sun, and those for the actors' region may stand in for any other (see
    /// Device::Use): they only look up more than is needed.
    static Name SurfaceOptions(Closeness closeness, bool sunCasts);
    static Name TerrainOptions(Closeness closeness, bool sunCasts);

    /// Brings both maps up to date, binds them, and fills in the block's two matrices.
    void Draw(Device& device, const View& view, const Scenery& scenery, Actors& actors, ViewBlock& block);

private:
    void BakeScenery(Device& device, const Scenery& scenery, Vec3 toSun);

    GpuTarget m_sceneryMap;
    GpuTarget m_actorMap;
    Mat4 m_toSceneryMap;
    int m_bakedRevision = -1;
    Vec3 m_bakedSun;
};

}
