/*
 * Packs every level of every chunk into a single vertex buffer and draws stretches of it picked by
 * view and distance. The Builder appends chunks level by level and records in m_starts where each
 * part begins; the finished vertices are uploaded once and the tables move into the mesh. Draw
 * then looks up its ranges in m_starts and joins those that touch.
 */
#include "engine/render/gl/ChunkedMesh.h"

namespace Engine {

ChunkedMesh::Builder::Builder(int chunkCount, std::vector<float> reaches, Fill fill, int parts, Sort sort)
    : m_chunkCount(chunkCount), m_reaches(std::move(reaches)), m_fill(std::move(fill)), m_parts(sort ? parts : 1),
      m_sort(std::move(sort)), m_sorted(size_t(m_parts)), m_bounds(size_t(chunkCount)), m_starts{0} {}

bool ChunkedMesh::Builder::Advance(FrameBudget& budget) {
    while (!IsFilled() && budget.Allows()) {
        // The chunk changes fastest: with 10 chunks, step 23 fills chunk 3 of level 2. Draw's
        // index into the starts depends on this order.
        const int chunk = m_next % m_chunkCount, level = m_next / m_chunkCount;
        const size_t first = m_vertices.size();
        m_fill(chunk, level, m_vertices);
        // The bounds grow over all levels of a chunk, so culling and distance come out the same
        // whichever level is tested.
        for (size_t i = first; i < m_vertices.size(); ++i) m_bounds[size_t(chunk)].Encapsulate(m_vertices[i].position);
        ++m_next;
        if (!m_sort) {
            m_starts.push_back(int(m_vertices.size()));
            continue;
        }
        for (auto face = m_vertices.begin() + std::ptrdiff_t(first); face != m_vertices.end(); face += 3) {
            auto& part = m_sorted[size_t(Clamp(m_sort(std::span<const GpuVertex, 3>(face, 3)), 0, m_parts - 1))];
            part.insert(part.end(), face, face + 3);
        }
        // The chunk's faces are put back grouped by part. Each part adds a start even when it is
        // empty, which keeps the count per chunk fixed.
        m_vertices.erase(m_vertices.begin() + std::ptrdiff_t(first), m_vertices.end());
        for (auto& part : m_sorted) {
            m_vertices.insert(m_vertices.end(), part.begin(), part.end());
            m_starts.push_back(int(m_vertices.size()));
            part.clear();
        }
    }
    return IsFilled();
}

ChunkedMesh::ChunkedMesh(Device& device, int chunkCount, std::vector<float> reaches, const Fill& fill, int parts,
                         const Sort& sort)
    : ChunkedMesh(device, [&] {
          Builder builder(chunkCount, std::move(reaches), fill, parts, sort);
          FrameBudget all = FrameBudget::Unlimited();
          builder.Advance(all);
          return builder;
      }()) {}

// Draw looks up starts for every level and chunk, so the builder must be filled before it is
// handed over.
ChunkedMesh::ChunkedMesh(Device& device, Builder&& builder)
    : m_mesh(device.Upload(builder.m_vertices)), m_reaches(std::move(builder.m_reaches)),
      m_bounds(std::move(builder.m_bounds)), m_parts(builder.m_parts), m_starts(std::move(builder.m_starts)) {}

void ChunkedMesh::Draw(Device& device, const View& view, float maxDistance, Vec3 offset, const Choice& choice,
                       Parts parts) const {
    // Brings the open default end down to the part count, and keeps the end from falling below the
    // first.
    parts = {Clamp(parts.first, 0, m_parts), Clamp(parts.end, parts.first, m_parts)};
    device.SetPose(Pose{offset}.Matrix());
    for (size_t level = 0; level < m_reaches.size(); ++level) {
        const float from = level == 0 ? 0.0f : m_reaches[level - 1];
        const float to = std::min(m_reaches[level], maxDistance);
        VertexRange run;
        for (size_t chunk = 0; chunk < m_bounds.size(); ++chunk) {
            const Bounds bounds{m_bounds[chunk].min + offset, m_bounds[chunk].max + offset};
            if (!view.Sees(bounds)) continue;
            if (choice && !choice(bounds)) continue;
            if (const float distance = view.DistanceTo(bounds); distance < from || distance >= to) continue;

            // The entry after a chunk's last part is the next chunk's first, or the closing end,
            // so indexing by parts.end stays in bounds.
            const int* starts = &m_starts[(level * m_bounds.size() + chunk) * size_t(m_parts)];
            const int first = starts[parts.first], end = starts[parts.end];
            // A gap draws the run so far and starts another. With chunks at 0, 30 and 90, the
            // first two join as 0 to 90; if the second is culled, the third starts anew at 90.
            // Empty runs cost no draw call.
            if (first != run.first + run.count) device.Draw(m_mesh, std::exchange(run, {first, 0}));
            run.count += end - first;
        }
        device.Draw(m_mesh, run);
    }
}

void ChunkedMesh::DrawFinestChunks(Device& device, int first, int count, Vec3 offset) const {
    if (count <= 0) return;
    device.SetPose(Pose{offset}.Matrix());
    // Level 0 is stored first, so its starts need no level offset.
    device.Draw(m_mesh, {m_starts[size_t(first) * size_t(m_parts)], FinestVertexCount(first, first + count)});
}

int ChunkedMesh::FinestVertexCount(int first, int end) const {
    return m_starts[size_t(end) * size_t(m_parts)] - m_starts[size_t(first) * size_t(m_parts)];
}

}
