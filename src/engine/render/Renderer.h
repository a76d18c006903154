#pragma once

#include "engine/object/GameObject.h"
#include "engine/render/Material.h"

namespace Engine {

using MaterialList = std::vector<Ref<Material>>;

/// Something that cameras see while it is active and enabled. It is drawn once with each of its materials.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// The materials in use, which other renderers may share. Never empty: without any it is Material::Default().
    MaterialList SharedMaterials() const;
    void SetSharedMaterials(MaterialList materials);
    /// Replaces the shared materials by copies that only this renderer uses, and gives those. They go with it.
    MaterialList Materials();

    /// As authored or set; may be empty.
    const MaterialList& AssignedMaterials() const { return m_materials; }
    bool CastsShadows() const { return m_castShadows; }

protected:
    void OnDestroy() override;

private:
    virtual void OnMaterialsChanged() {}

    MaterialList m_materials;
    MaterialList m_ownCopies;
    bool m_castShadows = true;
};

}
