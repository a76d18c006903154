#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Device.h"

#include <functional>

namespace Engine {

/// A large mesh that never changes, cut into chunks that are culled one by one and come in levels of detail.
/// Chunks that follow each other and show the same level are drawn by one call, so number them row by row.
class ChunkedMesh {
public:
    using Fill = std::function<void(int chunk, int level, std::vector<GpuVertex>& vertices)>;

    ChunkedMesh() = default;
    /// A chunk shows the first level whose reach, in metres, it is within; beyond the last, nothing.
    ChunkedMesh(Device& device, int chunkCount, std::vector<float> reaches, const Fill& fill);

    /// The finest level first, which lets the depth test spare most hidden pixels.
    void Draw(Device& device, const View& view, float maxDistance, Vec3 offset = {}) const;
    void DrawFinestLevel(Device& device) const;
    /// Of each chunk.
    const std::vector<Bounds>& ChunkBounds() const { return m_bounds; }

private:
    GpuMesh m_mesh;
    std::vector<float> m_reaches;
    std::vector<Bounds> m_bounds;
    std::vector<int> m_starts;  ///< The first vertex of each level's each chunk, and then the end.
};

}
