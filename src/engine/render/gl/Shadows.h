#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Device.h"

namespace Engine {

class Actors;
class Scenery;

/// The sun's shadows, in two maps. The scenery's covers the whole scene and is drawn only when the scenery or the sun
/// changes; the actors' is small, sharp, follows the camera and is drawn for every picture. Terrain casts none.
///
/// Both project along the sunlight onto the level plane, so their texels are squares of the ground.
class Shadows {
public:
    /// Where actors get a shadow.
    static Bounds ActorRegion(const View& view);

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
