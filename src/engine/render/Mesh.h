#pragma once

#include "engine/content/Assets.h"
#include "engine/render/MeshData.h"
#include "engine/render/Shape.h"

namespace Engine {

/// Triangles to draw or collide with: authored as `shapes`, or made with Assets::Create and filled from code.
class Mesh final : public Asset {
public:
    static void Describe(Type<Mesh>& type);

    /// Authored shapes are tessellated when this is first asked for.
    const MeshData& Geometry() const;
    void SetGeometry(MeshData geometry);
    const Bounds& LocalBounds() const;
    /// Whether every face fades near the camera, as a tree's do.
    bool FadesNear() const;

    /// For each bone, the matrix from the mesh's space to the bone's at rest. When there are none,
    /// a SkinnedMeshRenderer takes the pose in which it first finds its bones as the rest pose.
    const std::vector<Mat4>& BindPoses() const { return m_bindPoses; }
    void SetBindPoses(std::vector<Mat4> bindPoses) { m_bindPoses = std::move(bindPoses); }

    /// Changes whenever the geometry does.
    int Revision() const { return m_revision; }

private:
    void Measure() const;

    std::vector<Shape> m_shapes;
    mutable std::optional<MeshData> m_geometry;
    mutable Bounds m_bounds;
    mutable bool m_fadesNear = false;
    std::vector<Mat4> m_bindPoses;
    int m_revision = 0;
};

}
