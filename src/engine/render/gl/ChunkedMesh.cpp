#include "engine/render/gl/ChunkedMesh.h"

namespace Engine {

ChunkedMesh::ChunkedMesh(Device& device, int chunkCount, std::vector<float> reaches, const Fill& fill, int parts,
                         const Sort& sort)
    : m_reaches(std::move(reaches)), m_bounds(size_t(chunkCount)), m_parts(sort ? parts : 1), m_starts{0} {
    std::vector<GpuVertex> vertices;
    std::vector<std::vector<GpuVertex>> sorted(static_cast<size_t>(m_parts));
    for (int level = 0; level < std::ssize(m_reaches); ++level) {
        for (int chunk = 0; chunk < chunkCount; ++chunk) {
            const size_t first = vertices.size();
            fill(chunk, level, vertices);
            for (size_t i = first; i < vertices.size(); ++i) m_bounds[size_t(chunk)].Encapsulate(vertices[i].position);
            if (!sort) {
                m_starts.push_back(int(vertices.size()));
                continue;
            }
            for (auto face = vertices.begin() + std::ptrdiff_t(first); face != vertices.end(); face += 3) {
                auto& part = sorted[size_t(Clamp(sort(std::span<const GpuVertex, 3>(face, 3)), 0, m_parts - 1))];
                part.insert(part.end(), face, face + 3);
            }
            vertices.erase(vertices.begin() + std::ptrdiff_t(first), vertices.end());
            for (auto& part : sorted) {
                vertices.insert(vertices.end(), part.begin(), part.end());
                m_starts.push_back(int(vertices.size()));
                part.clear();
            }
        }
    }
    m_mesh = device.Upload(vertices);
}

void ChunkedMesh::Draw(Device& device, const View& view, float maxDistance, Vec3 offset, const Choice& choice,
                       Parts parts) const {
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

            const int* starts = &m_starts[(level * m_bounds.size() + chunk) * size_t(m_parts)];
            const int first = starts[parts.first], end = starts[parts.end];
            if (first != run.first + run.count) device.Draw(m_mesh, std::exchange(run, {first, 0}));
            run.count += end - first;
        }
        device.Draw(m_mesh, run);
    }
}

void ChunkedMesh::DrawFinestLevel(Device& device) const {
    if (m_starts.empty()) return;
    device.SetPose(Mat4());
    device.Draw(m_mesh, {0, m_starts[m_bounds.size() * size_t(m_parts)]});
}

}
