#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/render/gl/Device.h"

namespace Engine {

class Camera;
class DynamicRenderer;

/// Draws the two things that are built afresh from the atlas for each picture: effects, and the interface.
class AtlasPass {
public:
    explicit AtlasPass(Device& device) : m_device(device) {}

    void DrawEffects(const View& view);
    /// The world's texts as the camera, if any, sees them, and then the interface.
    void DrawOverlay(const Camera* camera, IVec2 screenSize);

private:
    /// Runs `build`, and once more on an emptied atlas if that has filled up meanwhile.
    template <class Build>
    void BuildAndUpload(Build build);

    Device& m_device;
    Atlas m_atlas;
    GpuTexture m_atlasTexture{IVec2(Atlas::SIDE), GpuTexture::Format::Color};
    GpuCache<GpuTexture> m_textures;
    DrawList m_overlay{m_atlas};
    std::vector<const DynamicRenderer*> m_effects;
    std::vector<AtlasVertex> m_effectVertices;
};

}
