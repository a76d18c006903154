#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Bitmap.h"

namespace Engine {

class Mesh;
class Terrain;

/// A round-ended line on the ground, or with one point a disc. Points are (x, z) from the terrain's corner.
struct GroundStroke {
    static void Describe(Type<GroundStroke>& type);

    std::vector<Vec2> points;
    float width = 3.0f;
    Color color;
};

/// Small plants or stones, strewn over the ground.
struct GroundCover {
    static void Describe(Type<GroundCover>& type);

    std::vector<Ref<Mesh>> meshes;
    float density = 0.1f;     ///< For each square metre, where it grows at all.
    float patchiness = 0.0f;  ///< 0 grows everywhere, towards 1 in ever fewer patches.
    bool onPaths = false;     ///< On paths and sand, and not on the grass.
    bool tinted = false;      ///< Takes on the colour of the ground, exactly so where the mesh is 80% grey.
};

/// How a terrain is coloured and overgrown. Heights and places are relative to the terrain.
struct TerrainLook {
    static void Describe(Type<TerrainLook>& type);

    /// The colour of a face, without sand and paths.
    Color ColorAt(Vec3 place, Vec3 normal) const;
    bool IsGrass(Vec3 place, Vec3 normal) const;
    /// The sand and the paths of a terrain. Alpha is above one half on them, and falls off away from them.
    Bitmap PaintPaths(const Terrain& terrain) const;

    Color grass{0.47f, 0.65f, 0.28f};
    Color dryGrass{0.63f, 0.72f, 0.33f};
    Color sand;
    Color rock{0.55f, 0.54f, 0.53f};
    Color snow;
    float sandBelow = -INFINITE;
    float rockAbove = INFINITE;
    float snowAbove = INFINITE;
    float rockSlope = 40.0f;          ///< Degrees.
    float pathTexelsPerMetre = 2.0f;  ///< Of the sand and the paths; a large terrain seen mostly from afar needs fewer.
    std::vector<GroundStroke> tints;  ///< Soft discs in the grass, such as the floor of a wood.
    std::vector<GroundStroke> paths;  ///< Sharp-edged, later ones on top.
    std::vector<GroundCover> cover;
};

/// Paints a terrain's sand and paths a part at a time: the sand of a row of cells, or one path.
class PathPainter {
public:
    explicit PathPainter(const Terrain& terrain);

    /// Paints the next part, if any; true once all are painted.
    bool PaintNext();
    bool IsDone() const;
    Bitmap Take() && { return std::move(m_map); }

private:
    const Terrain* m_terrain;
    Bitmap m_map;
    float m_texel;
    int m_nextRow = 0;
    size_t m_nextPath = 0;
};

}
