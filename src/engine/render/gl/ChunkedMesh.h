#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/FrameBudget.h"

#include <functional>
#include <limits>

namespace Engine {

/// Of a ChunkedMesh's parts, those from `first` up to `end`. A chunk's parts follow each other, so that several take no
/// more draw calls than one.
struct ChunkParts {
    int first = 0;
    int end = std::numeric_limits<int>::max();
};

/// A large mesh that never changes, cut into chunks that are culled one by one and come in levels of detail.
/// Chunks that follow each other and show the same level are drawn by one call, so number them row by row.
class ChunkedMesh {
public:
    using Fill = std::function<void(int chunk, int level, std::vector<GpuVertex>& vertices)>;
    /// The part, from 0 to one less than their count, that a face belongs to. Parts may be drawn apart, as by different
    /// programs.
    using Sort = std::function<int(std::span<const GpuVertex, 3> face)>;

    /// Fills the chunks a few at a time, so that a large mesh may be made over several pictures.
    class Builder {
    public:
        /// A chunk shows the first level whose reach, in metres, it is within; beyond the last, nothing. The fill is
        /// called for each level's each chunk in turn, and must stay valid until the builder is done. With `sort`, the
        /// faces of each chunk are in so many parts, sorted as the chunk is filled.
        Builder(int chunkCount, std::vector<float> reaches, Fill fill, int parts = 1, Sort sort = {});

        /// Fills chunks while the budget allows; true once all are filled.
        bool Advance(FrameBudget& budget);
        bool IsFilled() const { return m_next == int(m_reaches.size()) * m_chunkCount; }

    private:
        friend class ChunkedMesh;

        int m_chunkCount;
        std::vector<float> m_reaches;
        Fill m_fill;
        int m_parts = 1;
        Sort m_sort;
        std::vector<GpuVertex> m_vertices;
        std::vector<std::vector<GpuVertex>> m_sorted;
        std::vector<Bounds> m_bounds;
        std::vector<int> m_starts;
        int m_next = 0;
    };

    ChunkedMesh() = default;
    /// All at once. With `sort`, the faces of each chunk are in so many parts.
    ChunkedMesh(Device& device, int chunkCount, std::vector<float> reaches, const Fill& fill, int parts = 1,
                const Sort& sort = {});
    /// Uploads what a builder has filled.
    ChunkedMesh(Device& device, Builder&& builder);

    /// Tells by a chunk's bounds in the world whether a call draws it.
    using Choice = std::function<bool(const Bounds& chunk)>;

    using Parts = ChunkParts;

    /// The finest level first, which lets the depth test spare most hidden pixels. Without a choice, all chunks in
    /// view.
    void Draw(Device& device, const View& view, float maxDistance, Vec3 offset = {}, const Choice& choice = {},
              Parts parts = {}) const;
    /// The finest level, all parts, of so many chunks from the first.
    void DrawFinestChunks(Device& device, int first, int count, Vec3 offset = {}) const;
    int ChunkCount() const { return int(m_bounds.size()); }
    /// Of the finest level, all parts, in the chunks from the first up to the end.
    int FinestVertexCount(int first, int end) const;
    /// Of each chunk.
    const std::vector<Bounds>& ChunkBounds() const { return m_bounds; }

private:
    GpuMesh m_mesh;
    std::vector<float> m_reaches;
    std::vector<Bounds> m_bounds;
    int m_parts = 1;
    std::vector<int> m_starts;  ///< The first vertex of each level's each chunk's each part, and then the end.
};

}
