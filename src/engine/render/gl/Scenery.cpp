#include "engine/render/gl/Scenery.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

namespace Engine {
namespace {

constexpr float CHUNK_SIZE = 24.0f;
constexpr float FULL_DETAIL_REACH = 30.0f;
constexpr float FAR_MESH_REACH = 75.0f;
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

ChunkedMesh Merge(Device& device, bool shadowCasters, Vec3 toSun) {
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
    const auto partOf = [toSun](std::span<const GpuVertex, 3> face) {
        if (face[0].normal.w != 0) return Scenery::FADING;
        const bool glows = face[0].detail.x == std::numeric_limits<std::uint16_t>::max();
        return !glows && Dot(Vec3(face[0].normal), toSun) > 0.0f ? Scenery::SUNLIT : Scenery::UNLIT;
    };
    return {device, int(chunks.size()),  {FULL_DETAIL_REACH, FAR_MESH_REACH, INFINITE},
            fill,   Scenery::PART_COUNT, partOf};
}

}

void Scenery::Update(Device& device, Vec3 toSun) {
    const int revision = RenderWorld::Get().scenery.Revision();
    if (revision == m_mergedRevision && toSun == m_mergedSun) return;
    m_mergedRevision = revision;
    m_mergedSun = toSun;
    ++m_revision;
    m_casters = Merge(device, true, toSun);
    m_others = Merge(device, false, toSun);
}

void Scenery::Draw(Device& device, const View& view, float maxDistance, ChunkedMesh::Parts parts,
                   const ChunkedMesh::Choice& choice) const {
    m_casters.Draw(device, view, maxDistance, {}, choice, parts);
    m_others.Draw(device, view, maxDistance, {}, choice, parts);
}

}
