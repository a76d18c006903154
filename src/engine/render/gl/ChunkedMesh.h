#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/FrameBudget.h"

#include <functional>

namespace Engine {

/// A large mesh that never changes, cut into chunks that are culled one by one and come in levels of detail.
/// Chunks that follow each other and show the same level are drawn by one call, so number them row by row.
class ChunkedMesh {
public:
    using Fill = std::function<void(int chunk, int level, std::vector<GpuVertex>& vertices)>;

    /// Fills the chunks a few at a time, so that a large mesh may be made over several pictures.
    class Builder {
    public:
        /// A chunk shows the first level whose reach, in metres, it is within; beyond the last, nothing. The fill is
        /// called for each level's each chunk in turn, and must stay valid until the builder is done.
        Builder(int chunkCount, std::vector<float> reaches, Fill fill);

        /// Fills chunks while the budget allows; true once all are filled.
        bool Advance(FrameBudget& budget);
        bool IsFilled() const { return m_next == int(m_reaches.size()) * m_chunkCount; }

    private:
        friend class ChunkedMesh;

        int m_chunkCount;
        std::vector<float> m_reaches;
        Fill m_fill;
        std::vector<GpuVertex> m_vertices;
        std::vector<Bounds> m_bounds;
        std::vector<int> m_starts;
        int m_next = 0;
    };

    ChunkedMesh() = default;
    /// All at once.
    ChunkedMesh(Device& device, int chunkCount, std::vector<float> reaches, const Fill& fill);
    /// Uploads what a builder has filled.
    ChunkedMesh(Device& device, Builder&& builder);

    /// The finest level first, which lets the depth test spare most hidden pixels.
    void Draw(Device& device, const View& view, float maxDistance, Vec3 offset = {}) const;
    void DrawFinestLevel(Device& device, Vec3 offset = {}) const { DrawFinestChunks(device, 0, ChunkCount(), offset); }
    /// The finest level of so many chunks from the first.
    void DrawFinestChunks(Device& device, int first, int count, Vec3 offset = {}) const;
    int ChunkCount() const { return int(m_bounds.size()); }
    /// Of the finest level, in the chunks from the first up to the end.
    int FinestVertexCount(int first, int end) const;
    /// Of each chunk.
    const std::vector<Bounds>& ChunkBounds() const { return m_bounds; }

private:
    GpuMesh m_mesh;
    std::vector<float> m_reaches;
    std::vector<Bounds> m_bounds;
    std::vector<int> m_starts;  ///< The first vertex of each level's each chunk, and then the end.
};

}
