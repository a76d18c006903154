/*
 * Files each enabled renderer under either the merged scenery or the separately drawn meshes, and
 * files it again when its mesh or materials change.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("mesh", &MeshRenderer::m_mesh);
    type.Field("farMesh", &MeshRenderer::m_farMesh);
    type.Field("small", &MeshRenderer::m_small);
}

void MeshRenderer::SetMesh(Mesh* mesh) {
    m_mesh = mesh;
    Relist();
}

Mesh* MeshRenderer::FarMesh() const {
    if (m_small) return nullptr;
    return m_farMesh ? m_farMesh : m_mesh;
}

void MeshRenderer::OnEnable() {
    RenderWorld& world = RenderWorld::Get();
    // The choice is remembered, because the materials may have changed by the time OnDisable must
    // find the right list.
    m_isScenery = Owner().IsStatic() && AssignedMaterials().empty();
    (m_isScenery ? world.scenery : world.meshes).Add(this);
}

void MeshRenderer::OnDisable() {
    RenderWorld& world = RenderWorld::Get();
    (m_isScenery ? world.scenery : world.meshes).Remove(this);
}

void MeshRenderer::Relist() {
    // A renderer on an object that is not static belongs among the meshes whatever its materials,
    // so it need not move.
    if (!IsActiveAndEnabled() || !Owner().IsStatic()) return;
    // Removal comes first, while the flag still names the old list; OnEnable then decides afresh.
    OnDisable();
    OnEnable();
}

}
