/*
 * Keeps the assigned material list and the private copies made from it, gives the default material
 * when the list is empty, and calls OnMaterialsChanged whenever the list is set.
 */
#include "engine/render/Renderer.h"

namespace Engine {

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("materials", &Renderer::m_materials);
    type.Field("castShadows", &Renderer::m_castShadows);
}

MaterialList Renderer::SharedMaterials() const {
    return m_materials.empty() ? MaterialList{Material::Default()} : m_materials;
}

void Renderer::SetSharedMaterials(MaterialList materials) {
    m_materials = std::move(materials);
    OnMaterialsChanged();
}

MaterialList Renderer::Materials() {
    MaterialList materials = SharedMaterials();
    for (Ref<Material>& material : materials) {
        // A copy made earlier stays, so asking again makes no second one. An empty slot gets a
        // copy of the default.
        if (material && std::ranges::count(m_ownCopies, material.Get(), &Ref<Material>::Get) > 0) continue;
        material = Assets::CreateCopy(material ? *material : Material::Default());
        m_ownCopies.push_back(material);
    }
    SetSharedMaterials(materials);
    return materials;
}

void Renderer::OnDestroy() {
    for (Material* copy : m_ownCopies) Destroy(copy);
}

}
