#pragma once

#include "engine/math/Bounds.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/TerrainLook.h"

namespace Engine {

/// A square height field that reaches from its object's position along +X and +Z. It is never turned or scaled.
/// A cell with an even x + z is cut from corner (x, z) to (x + 1, z + 1), the others along the other diagonal.
class Terrain final : public Component {
public:
    static void Describe(Type<Terrain>& type);

    /// The active, enabled ones.
    static std::span<Terrain* const> All();

    /// Samples along each side: one more than there are cells.
    int Resolution() const {
        // Asked for by every sample that is looked up, so worked out only when the heights have changed in number.
        if (size_t(m_resolution) * size_t(m_resolution) != m_heights.size())
            m_resolution = int(std::lround(std::sqrt(double(m_heights.size()))));
        return m_resolution;
    }
    float CellSize() const { return m_cellSize; }
    /// Above the object, row by row: the sample (x, z) is at z * Resolution() + x.
    std::span<const float> Heights() const { return m_heights; }
    /// Width, height from the lowest to the highest sample, and length.
    Vec3 Size() const { return WorldBounds().Size(); }
    Bounds WorldBounds() const;

    /// A sample's place relative to the object. Indices beyond the edge are clamped.
    Vec3 LocalPoint(int x, int z) const;
    /// The two triangles, clockwise from above and relative to the object, of the square of `step` cells from (x, z).
    std::array<Vec3, 6> CellTriangles(int x, int z, int step = 1) const;
    /// The world height of the surface under or over a world point; beyond the edge, the edge's.
    float HeightAt(Vec3 point) const;
    Vec3 NormalAt(Vec3 point) const;

    /// Makes the samples along each shared edge, corners aside, the mean of both, so that no seam shows. Left is
    /// towards -X, top towards +Z; none, or one of another resolution or cell, is left alone.
    void Stitch(Terrain* left, Terrain* top, Terrain* right, Terrain* bottom);
    /// Makes the corners that meet at one point the mean of them all. The terrains lie around the point in rows, from
    /// the one towards -X and -Z to the one towards +X and +Z; any may be none.
    static void JoinCorners(std::array<Terrain*, 4> around);
    /// Changes whenever the heights do.
    int Revision() const { return m_revision; }

    const TerrainLook& Look() const { return m_look; }
    /// Its colour multiplies the ground's.
    Material* CustomMaterial() const { return m_customMaterial; }
    void SetCustomMaterial(Material* material) { m_customMaterial = material; }

private:
    void OnEnable() override;
    void OnDisable() override;
    /// A point of the triangle under a world point, and its normal.
    Ray FaceAt(Vec3 point) const;

    std::vector<float> m_heights;
    float m_cellSize = 2.0f;
    TerrainLook m_look;
    Ref<Material> m_customMaterial;
    int m_revision = 0;
    mutable int m_resolution = 0;
    mutable Bounds m_localBounds;
    mutable int m_boundsRevision = -1;
};

}
