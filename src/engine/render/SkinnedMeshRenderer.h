#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Mesh;

/// Draws a mesh whose vertices follow bones, which are ordinary objects. Skinning happens on the GPU, when drawn.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    Mesh* GetMesh() const { return m_mesh; }
    void SetMesh(Mesh* mesh);
    /// In the order of the mesh's bone indices; at most MAX_BONES.
    const std::vector<Ref<GameObject>>& Bones() const { return m_bones; }
    void SetBones(std::vector<Ref<GameObject>> bones);
    /// The bone that the culling box follows, as the hips of a ragdoll. Without one it follows the owner.
    GameObject* RootBone() const { return m_rootBone; }
    void SetRootBone(GameObject* bone) { m_rootBone = bone; }

    /// From the mesh's space to the world, for a vertex that only this bone moves. Needs a mesh.
    Mat4 SkinMatrix(int bone) const;
    /// A box that holds the mesh in any likely pose. Needs a mesh.
    Bounds WorldBounds() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void NoteRestPose();

    Ref<Mesh> m_mesh;
    std::vector<Ref<GameObject>> m_bones;
    Ref<GameObject> m_rootBone;
    std::vector<Mat4> m_restPose;
};

}
