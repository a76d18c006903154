#pragma once

#include "engine/render/gl/Device.h"

namespace Engine {

class AmbientOcclusion;
class Bloom;
class Camera;
class WorldPass;

/// Draws a camera's picture through the effects beside it. With none on, the world goes straight to the output.
class PostEffects {
public:
    explicit PostEffects(Device& device) : m_device(device) {}

    /// The output has a depth buffer, and is left bound.
    void Draw(const Camera& camera, WorldPass& world, const GpuTarget& output);

private:
    void DrawWorld(const Camera& camera, WorldPass& world, const GpuTarget& target, bool keepDepth);
    void DrawOcclusion(const AmbientOcclusion& effect, const Camera& camera);
    void DrawBloom(const Bloom& effect);
    /// Blurs `source` across into buffers[1], and that upward into buffers[0]. Spreads are parts of the picture's
    /// height.
    void Blur(const GpuTexture& source, std::array<GpuTarget, 2>& buffers, Vec2 spread, std::optional<float> threshold);

    Device& m_device;
    GpuTarget m_multisampled;
    GpuTarget m_scene;
    std::array<GpuTarget, 2> m_occlusion;
    std::array<GpuTarget, 2> m_bloom;
};

}
