#pragma once

#include "engine/render/gl/ChunkedMesh.h"
#include "engine/render/gl/Meadow.h"

namespace Engine {

class OceanGrid;
class Terrain;

/// A terrain as the GPU holds it: the ground, its paths and what grows on it.
class GpuTerrain {
public:
    GpuTerrain(Device& device, const Terrain& terrain);

    /// What meets the actors' region of the shadows is drawn first, with the options that it needs there (see
    /// Shadows::TerrainOptions).
    void DrawGround(Device& device, const View& view, float maxDistance, const Terrain& terrain,
                    const Bounds& actorRegion, bool sunCasts) const;
    /// With the surface program in use.
    void DrawCover(Device& device, const View& view, const Terrain& terrain) {
        m_meadow.Draw(device, view, terrain, m_paths);
    }

private:
    float m_side;
    Bitmap m_paths;
    GpuTexture m_pathTexture;
    ChunkedMesh m_ground;
    Meadow m_meadow;
};

/// The part of a water's surface that no terrain hides, with the depth at each corner.
GpuMesh UploadWater(Device& device, const OceanGrid& water);

}
