#pragma once

#include "engine/render/Renderer.h"
#include "game/Common.h"

#include <vector>

namespace Velmorian {

/// Remembers the materials of the renderers that it repaints, to give them back.
class MaterialSwap {
public:
    /// Puts the material in every slot of the renderer.
    void Paint(Renderer& renderer, Material& material);
    /// Renderers that have been destroyed meanwhile are skipped.
    void Restore();

private:
    std::vector<std::pair<Ref<Renderer>, MaterialList>> m_originals;
};

}
