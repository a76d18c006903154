#include "engine/render/gl/Scenery.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

namespace Engine {
namespace {

constexpr float CHUNK_SIZE = 24.0f;
constexpr float FULL_DETAIL_REACH = 40.0f;
constexpr float FAR_MESH_REACH = 100.0f;
constexpr float SMALLEST_DISTANT_FACE = 0.35f;  // square metres

/// The last level needs no authoring: from that far, small faces and undersides are not missed.
void DropUnseenFaces(std::vector<GpuVertex>& vertices, size_t first) {
    auto kept = vertices.begin() + std::ptrdiff_t(first);
    for (auto face = kept; face != vertices.end(); face += 3) {
        const Vec3 area = Cross(face[1].position - face[0].position, face[2].position - face[0].position) / 2.0f;
        if (Length(area) >= SMALLEST_DISTANT_FACE && area.y > -0.95f * Length(area)) kept = std::copy_n(face, 3, kept);
    }
    vertices.erase(kept, vertices.end());
}

ChunkedMesh Merge(Device& device, bool shadowCasters) {
    std::map<std::pair<int, int>, std::vector<const MeshRenderer*>> byRowAndColumn;
    for (const MeshRenderer* renderer : RenderWorld::Get().scenery) {
        if (!renderer->GetMesh() || renderer->CastsShadows() != shadowCasters) continue;
        const Vec3 cell = glm::floor(renderer->Owner().Position() / CHUNK_SIZE);
        byRowAndColumn[{ToInt(cell.z), ToInt(cell.x)}].push_back(renderer);
    }
    std::vector<std::vector<const MeshRenderer*>> chunks;
    chunks.reserve(byRowAndColumn.size());
    for (auto& [place, renderers] : byRowAndColumn) chunks.push_back(std::move(renderers));

    const auto fill = [&](int chunk, int level, std::vector<GpuVertex>& vertices) {
        const size_t first = vertices.size();
        for (const MeshRenderer* renderer : chunks[chunk])
            if (const Mesh* mesh = level == 0 ? renderer->GetMesh() : renderer->FarMesh())
                AppendVertices(mesh->Geometry(), renderer->Owner().WorldPose(), vertices);
        if (level == 2) DropUnseenFaces(vertices, first);
    };
    return {device, int(chunks.size()), {FULL_DETAIL_REACH, FAR_MESH_REACH, INFINITE}, fill};
}

}

void Scenery::Update(Device& device) {
    const int revision = RenderWorld::Get().scenery.Revision();
    if (std::exchange(m_revision, revision) == revision) return;
    m_casters = Merge(device, true);
    m_others = Merge(device, false);
}

void Scenery::Draw(Device& device, const View& view, float maxDistance) const {
    m_casters.Draw(device, view, maxDistance);
    m_others.Draw(device, view, maxDistance);
}

}
