#include "engine/render/gl/Scenery.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

namespace Engine {
namespace {

constexpr float CHUNK_SIZE = 24.0f;
constexpr float FULL_DETAIL_REACH = 48.0f;

ChunkedMesh Merge(Device& device, bool shadowCasters) {
    std::map<std::pair<int, int>, std::vector<const MeshRenderer*>> byRowAndColumn;
    for (const MeshRenderer* renderer : RenderWorld::Get().scenery) {
        if (!renderer->GetMesh() || renderer->CastsShadows() != shadowCasters) continue;
        const Vec3 cell = glm::floor(renderer->Owner().Position() / CHUNK_SIZE);
        byRowAndColumn[{ToInt(cell.z), ToInt(cell.x)}].push_back(renderer);
    }
    std::vector<std::vector<const MeshRenderer*>> chunks;
    for (auto& [place, renderers] : byRowAndColumn) chunks.push_back(std::move(renderers));

    return {device, int(chunks.size()), {FULL_DETAIL_REACH, INFINITE}, [&](int chunk, int level, auto& vertices) {
                for (const MeshRenderer* renderer : chunks[chunk])
                    if (const Mesh* mesh = level == 0 ? renderer->GetMesh() : renderer->FarMesh())
                        AppendVertices(mesh->Geometry(), renderer->Owner().WorldPose(), vertices);
            }};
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
