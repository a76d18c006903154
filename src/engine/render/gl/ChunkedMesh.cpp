#include "engine/render/gl/ChunkedMesh.h"

namespace Engine {

ChunkedMesh::ChunkedMesh(Device& device, int chunkCount, std::vector<float> reaches, const Fill& fill)
    : m_reaches(std::move(reaches)), m_bounds(size_t(chunkCount)), m_starts{0} {
    std::vector<GpuVertex> vertices;
    for (int level = 0; level < std::ssize(m_reaches); ++level) {
        for (int chunk = 0; chunk < chunkCount; ++chunk) {
            fill(chunk, level, vertices);
            for (int i = m_starts.back(); i < std::ssize(vertices); ++i)
                m_bounds[chunk].Encapsulate(vertices[i].position);
            m_starts.push_back(int(vertices.size()));
        }
    }
    m_mesh = device.Upload(vertices);
}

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

void ChunkedMesh::DrawFinestLevel(Device& device) const {
    if (m_starts.empty()) return;
    device.SetPose(Mat4());
    device.Draw(m_mesh, {0, m_starts[m_bounds.size()]});
}

}
