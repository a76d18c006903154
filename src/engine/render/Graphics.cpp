/*
 * Runs the passes that make a frame and keeps the result in an off-screen target. DrawFrame fills
 * the screen's target, which Present then copies to the window and ReadFrame reads back, so both
 * need a frame drawn first. DrawToTarget takes the same world pass through separate buffers into a
 * camera's texture.
 */
#include "engine/render/Graphics.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/AtlasPass.h"
#include "engine/render/gl/PostEffects.h"
#include "engine/render/gl/WorldPass.h"

#include <GLES3/gl3.h>

namespace Engine {

struct Graphics::Passes {
    /// The screen and the render textures each have their own buffers, so that neither resizes the other's.
    struct Output {
        PostEffects effects;
        GpuTarget target;
    };

    // Members are built in this order: the atlas pass needs the device, and the world pass needs
    // both.
    Device device;
    AtlasPass atlas{device};
    WorldPass world{device, atlas};
    Output screen{PostEffects(device), {}};
    Output texture{PostEffects(device), {}};
};

Graphics::Graphics() : m_passes(std::make_unique<Passes>()) {}

Graphics::~Graphics() = default;

FrameStats Graphics::DrawFrame() {
    auto& [effects, target] = m_passes->screen;
    m_passes->device.stats = {};
    m_passes->device.BeginFrame();
    target.Require(Screen::Size(), GpuTarget::Kind::ColorAndDepth).Bind();

    const Camera* camera = Camera::OnScreen();
    if (camera)
        effects.Draw(*camera, m_passes->world, target);
    else
        m_passes->device.Clear({0.0f, 0.0f, 0.0f});
    // The overlay goes on last, over the finished picture, and is drawn even when there is no
    // camera.
    m_passes->atlas.DrawOverlay(camera, target.Size());
    return m_passes->device.stats;
}

void Graphics::Finish() {
    glFinish();
}

void Graphics::Present(IVec2 windowSize) {
    m_passes->screen.target.CopyTo(0, windowSize);
}

Bitmap Graphics::ReadFrame() {
    return m_passes->screen.target.Read();
}

void Graphics::DrawToTarget(const Camera& camera) {
    auto& [effects, target] = m_passes->texture;
    effects.Draw(camera, m_passes->world, target.Require(camera.PixelSize(), GpuTarget::Kind::ColorAndDepth));
    // The camera must have a target here, as it is used unchecked.
    camera.Target()->SetBitmap(target.Read());
}

}
