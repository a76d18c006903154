/*
 * Effects and overlay share one atlas, and both record all their vertices on the CPU before
 * anything is drawn. BuildAndUpload then writes new bitmaps to the atlas texture, so draw calls
 * sample a texture that matches the recorded coordinates. The overlay is further cut into runs,
 * each with its own clip rectangle and texture.
 */
#include "engine/render/gl/AtlasPass.h"

#include "engine/render/Camera.h"
#include "engine/render/DynamicRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

template <class Build>
void AtlasPass::BuildAndUpload(Build build) {
    build();
    if (m_atlas.HasOverflowed()) {
        // Clearing gives up the places that earlier vertices point to, so everything is built
        // again. A build must therefore start by resetting its own output, as both callers do.
        m_atlas.Clear();
        build();
    }
    for (const auto& [corner, bitmap] : m_atlas.TakeUploads()) m_atlasTexture.Write(corner, bitmap);
}

void AtlasPass::DrawEffects(const View& view) {
    const auto& renderers = RenderWorld::Get().dynamicRenderers;
    m_effects.assign(renderers.begin(), renderers.end());
    // Farthest first, since blended surfaces write no depth: distances 2 and 5 give keys -4 and
    // -25, so the one at 5 is drawn first. The id settles ties, which keeps the order steady
    // between pictures.
    std::ranges::sort(m_effects, {}, [&](const DynamicRenderer* effect) {
        return std::pair(-LengthSquared(effect->Owner().Position() - view.position), effect->InstanceId());
    });
    BuildAndUpload([&] {
        m_effectVertices.clear();
        GeometryBatch batch(view, m_atlas, m_effectVertices);
        for (const DynamicRenderer* effect : m_effects) effect->Build(batch);
    });
    if (m_effectVertices.empty()) return;

    m_device.SetSurface(Surface::SeeThroughTwoSided);
    m_device.Use(ATLAS_SHADER, "IN_WORLD");
    m_device.Set("toClip", view.viewProjection);
    m_atlasTexture.Bind(Unit::Picture);
    m_device.Draw(m_effectVertices);
}

void AtlasPass::DrawOverlay(const Camera* camera, IVec2 screenSize) {
    m_textures.DropUnused();
    BuildAndUpload([&] {
        m_overlay.Reset(screenSize);
        if (camera)
            for (const TextMesh* text : RenderWorld::Get().texts) text->Draw(camera->GetView(), m_overlay);
        RenderWorld::Get().DrawingOverlay(m_overlay);
    });

    m_device.SetSurface(Surface::Overlay);
    m_device.Use(ATLAS_SHADER);
    m_device.Set("toClip", glm::ortho(0.0f, float(screenSize.x), 0.0f, float(screenSize.y)));
    glEnable(GL_SCISSOR_TEST);
    const std::vector<DrawList::Run>& runs = m_overlay.Runs();
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto& [first, clip, texture] = runs[i];
        // A run stores only its start. With 18 vertices and runs starting at 0 and 6, the draws
        // cover 0 to 6 and 6 to 18.
        const int end = i + 1 < runs.size() ? runs[i + 1].first : int(m_overlay.Vertices().size());
        const IVec2 low(glm::round(clip.min)), high(glm::round(clip.max));
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        if (texture)
            m_textures.Get(*texture, texture->Revision(), [&] { return GpuTexture(runs[i].texture->GetBitmap()); })
                .Bind(Unit::Picture);
        else
            m_atlasTexture.Bind(Unit::Picture);
        m_device.Draw(std::span(m_overlay.Vertices()).subspan(first, end - first));
    }
    // The scissor would otherwise also cut later draws and clears.
    glDisable(GL_SCISSOR_TEST);
}

}
