#include "engine/render/gl/ChunkedMesh.h"

namespace Engine {

ChunkedMesh::Builder::Builder(int chunkCount, std::vector<float> reaches, Fill fill)
    : m_chunkCount(chunkCount), m_reaches(std::move(reaches)), m_fill(std::move(fill)),
      m_bounds(size_t(chunkCount)), m_starts{0} {}

bool ChunkedMesh::Builder::Advance(FrameBudget& budget) {
    while (!IsFilled() && budget.Allows()) {
        const int chunk = m_next % m_chunkCount, level = m_next / m_chunkCount;
        m_fill(chunk, level, m_vertices);
        for (int i = m_starts.back(); i < std::ssize(m_vertices); ++i)
            m_bounds[size_t(chunk)].Encapsulate(m_vertices[size_t(i)].position);
        m_starts.push_back(int(m_vertices.size()));
        ++m_next;
    }
    return IsFilled();
}

ChunkedMesh::ChunkedMesh(Device& device, int chunkCount, std::vector<float> reaches, const Fill& fill)
    : ChunkedMesh(device, [&] {
          Builder builder(chunkCount, std::move(reaches), fill);
          FrameBudget all = FrameBudget::Unlimited();
          builder.Advance(all);
          return builder;
      }()) {}

ChunkedMesh::ChunkedMesh(Device& device, Builder&& builder)
    : m_mesh(device.Upload(builder.m_vertices)), m_reaches(std::move(builder.m_reaches)),
      m_bounds(std::move(builder.m_bounds)), m_starts(std::move(builder.m_starts)) {}

void ChunkedMesh::Draw(Device& device, const View& view, float maxDistance, Vec3 offset) const {
    device.SetPose(Pose{offset}.Matrix());
    for (size_t level = 0; level < m_reaches.size(); ++level) {
        const float from = level == 0 ? 0.0f : m_reaches[level - 1];
        const float to = std::min(m_reaches[level], maxDistance);
        VertexRange run;
        for (size_t chunk = 0; chunk < m_bounds.size(); ++chunk) {
            const Bounds bounds{m_bounds[chunk].min + offset, m_bounds[chunk].max + offset};
            if (!view.Sees(bounds)) continue;
            if (const float distance = view.DistanceTo(bounds); distance < from || distance >= to) continue;

            const int* start = &m_starts[level * m_bounds.size() + chunk];
            if (start[0] != run.first + run.count) device.Draw(m_mesh, std::exchange(run, {start[0], 0}));
            run.count += start[1] - start[0];
        }
        device.Draw(m_mesh, run);
    }
}

void ChunkedMesh::DrawFinestChunks(Device& device, int first, int count, Vec3 offset) const {
    if (count <= 0) return;
    device.SetPose(Pose{offset}.Matrix());
    device.Draw(m_mesh, {m_starts[size_t(first)], FinestVertexCount(first, first + count)});
}

int ChunkedMesh::FinestVertexCount(int first, int end) const {
    return m_starts[size_t(end)] - m_starts[size_t(first)];
}

}
