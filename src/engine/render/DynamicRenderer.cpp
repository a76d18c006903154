/*
 * Keeps a dynamic renderer in RenderWorld's list from OnEnable until OnDisable.
 */
#include "engine/render/DynamicRenderer.h"

#include "engine/render/RenderWorld.h"

namespace Engine {

void DynamicRenderer::OnEnable() {
    RenderWorld::Get().dynamicRenderers.Add(this);
}

void DynamicRenderer::OnDisable() {
    RenderWorld::Get().dynamicRenderers.Remove(this);
}

}
