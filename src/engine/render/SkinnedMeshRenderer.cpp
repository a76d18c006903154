/*
 * Supplies what drawing a skinned mesh needs: a matrix for each bone and a box for culling. The
 * matrices use the mesh's bind poses, or else the rest pose noted from where the bones and the
 * owner stood when the bones were set or the object was created.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("mesh", &SkinnedMeshRenderer::m_mesh);
    type.Field("bones", &SkinnedMeshRenderer::m_bones);
    type.Field("rootBone", &SkinnedMeshRenderer::m_rootBone);
}

void SkinnedMeshRenderer::SetMesh(Mesh* mesh) {
    m_mesh = mesh;
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<GameObject>> bones) {
    m_bones = std::move(bones);
    NoteRestPose();
}

Mat4 SkinnedMeshRenderer::SkinMatrix(int bone) const {
    const std::vector<Mat4>& bindPoses = m_mesh->BindPoses().empty() ? m_restPose : m_mesh->BindPoses();
    const size_t index = size_t(bone);
    // A negative bone turns into a huge index and ends here too; such vertices follow the owner
    // rigidly.
    if (index >= m_bones.size() || index >= bindPoses.size() || !m_bones[index]) return Owner().WorldPose().Matrix();
    return m_bones[index]->WorldPose().Matrix() * bindPoses[index];
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const Bounds& local = m_mesh->LocalBounds();
    // The length to the farthest corner holds however the mesh is turned.
    const float reach = Length(glm::max(glm::abs(local.min), glm::abs(local.max)) * Owner().WorldScale());
    return Bounds::FromCenter((m_rootBone ? *m_rootBone : Owner()).Position(), Vec3(reach * 2.5f));
}

void SkinnedMeshRenderer::OnCreate() {
    // Bones set before creation have already noted their pose.
    if (m_restPose.empty()) NoteRestPose();
}

void SkinnedMeshRenderer::OnEnable() {
    RenderWorld::Get().skinnedMeshes.Add(this);
}

void SkinnedMeshRenderer::OnDisable() {
    RenderWorld::Get().skinnedMeshes.Remove(this);
}

void SkinnedMeshRenderer::NoteRestPose() {
    const Mat4 meshToWorld = Owner().WorldPose().Matrix();
    m_restPose.clear();
    for (const GameObject* bone : m_bones)
        m_restPose.push_back(bone ? glm::inverse(bone->WorldPose().Matrix()) * meshToWorld : Mat4());
}

}
