#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class Mesh;

/// Draws a mesh at its object's pose. Those with the same mesh and material share one draw call.
/// On a static object and without materials of its own, it becomes part of the merged scenery.
class MeshRenderer final : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    Mesh* GetMesh() const { return m_mesh; }
    void SetMesh(Mesh* mesh);
    /// What scenery shows from afar: `farMesh`, or else the mesh itself, or none when it is `small`.
    Mesh* FarMesh() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMaterialsChanged() override { Relist(); }
    void Relist();

    Ref<Mesh> m_mesh;
    Ref<Mesh> m_farMesh;
    bool m_small = false;
    bool m_isScenery = false;
};

}
