#pragma once

#include "engine/render/TerrainLook.h"
#include "engine/render/gl/ChunkedMesh.h"
#include "engine/render/gl/Meadow.h"

namespace Engine {

class ActorShade;
class OceanGrid;
class Terrain;

/// A terrain as the GPU holds it: the ground, its paths and what grows on it.
class GpuTerrain {
public:
    /// Makes the copy of the terrain as it is now, over as many pictures as it takes. The terrain must outlive it and
    /// keep its heights meanwhile.
    class Builder {
    public:
        explicit Builder(const Terrain& terrain);
        bool Advance(FrameBudget& budget);

    private:
        friend class GpuTerrain;

        const Terrain* m_terrain;
        PathPainter m_paths;
        ChunkedMesh::Builder m_ground;
    };

    /// All at once.
    GpuTerrain(Device& device, const Terrain& terrain);
    GpuTerrain(Device& device, Builder&& builder);

    /// What meets the actors' region of the shadows is drawn first. With a casting sun, what meets the actors' shade
    /// looks up their shadows too (see Shadows::TerrainOptions).
    void DrawGround(Device& device, const View& view, float maxDistance, const Terrain& terrain,
                    const Bounds& actorRegion, const ActorShade* shade) const;
    /// `useSurface` puts the surface program in use for each bed of plants, by its bounds.
    void DrawCover(Device& device, const View& view, const Terrain& terrain, const Meadow::Prepare& useSurface) {
        m_meadow.Draw(device, view, terrain, m_paths, useSurface);
    }

private:
    float m_side;
    Bitmap m_paths;
    GpuTexture m_pathTexture;
    ChunkedMesh m_ground;
    Meadow m_meadow;
};

/// The part of a water's surface that no terrain hides, with the depth at each corner, made a row of cells at a time.
/// The water must outlive it, and the terrains under it stay as they are meanwhile.
class WaterBuilder {
public:
    explicit WaterBuilder(const OceanGrid& water);
    bool Advance(FrameBudget& budget);
    std::span<const GpuVertex> Vertices() const { return m_vertices; }
    GpuMesh Upload(Device& device) const { return device.Upload(m_vertices); }

private:
    /// Relative to the water.
    Vec3 PlaceOf(IVec2 corner) const;

    const OceanGrid* m_water;
    IVec2 m_cells;
    int m_nextRow = 0;
    std::array<std::vector<float>, 2> m_depths;  ///< Along the last row's two edges.
    std::vector<GpuVertex> m_vertices;
};

}
