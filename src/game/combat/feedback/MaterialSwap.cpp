/*
 * Saves a renderer's materials before overwriting them and later puts them back.
 */
#include "game/combat/feedback/MaterialSwap.h"

namespace Velmorian {

void MaterialSwap::Paint(Renderer& renderer, Material& material) {
    m_originals.emplace_back(renderer, renderer.AssignedMaterials());
    // The slot count stays the same: a renderer with 3 slots gets the material 3 times.
    renderer.SetSharedMaterials(MaterialList(renderer.SharedMaterials().size(), material));
}

void MaterialSwap::Restore() {
    for (auto& [renderer, materials] : m_originals)
        if (renderer) renderer->SetSharedMaterials(std::move(materials));
    m_originals.clear();
}

}
