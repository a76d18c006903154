/*
 * Draws the world into a scene target, derives smaller occlusion and bloom pictures from it, and
 * combines them all in one last pass over the output. Each smaller picture goes through Blur,
 * which leaves its result in the first of two buffers, where the last pass looks for it. The scene
 * must be drawn first, since its size sets that of the buffers and its depth feeds the occlusion.
 */
#include "engine/render/gl/PostEffects.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/gl/WorldPass.h"

namespace Engine {

void PostEffects::Draw(const Camera& camera, WorldPass& world, const GpuTarget& output) {
    const auto* occlusion = EnabledEffect<AmbientOcclusion>(camera);
    const auto* bloom = EnabledEffect<Bloom>(camera);
    const auto* vignette = EnabledEffect<Vignette>(camera);
    const auto* grading = EnabledEffect<PostEffectsStack>(camera);
    // Under water, the murk hides what the depth buffer still holds.
    if (EnabledEffect<UnderwaterEffect>(camera)) occlusion = nullptr;
    if (grading && !grading->IsInitialized()) grading = nullptr;

    if (!occlusion && !bloom && !vignette && !grading) {
        DrawWorld(camera, world, output, false);
        // Resolving the samples leaves other framebuffers bound for reading and drawing, so the
        // output is bound again for the caller.
        output.Bind();
        return;
    }
    DrawWorld(camera, world, m_scene.Require(output.Size(), GpuTarget::Kind::ColorAndDepth), occlusion != nullptr);
    m_device.SetSurface(Surface::Filter);
    if (occlusion) DrawOcclusion(*occlusion, camera);
    if (bloom) DrawBloom(*bloom);

    // Zeroed because format_to writes no terminator: all four words with their spaces take 32
    // characters, which leaves room for the end of the string.
    std::array<char, 48> options{};
    fmt::format_to(options.data(), "{} {} {} {}", occlusion ? "OCCLUSION" : "", bloom ? "BLOOM" : "",
                   vignette ? "VIGNETTE" : "", grading ? "GRADING" : "");
    output.Bind();
    m_device.Use(COMPOSITE_SHADER, std::string_view(options.data()));
    m_device.Set("lens", Vec4(bloom ? bloom->strength : 0.0f, vignette ? vignette->strength : 0.0f,
                              grading ? Vec2(grading->contrast, grading->saturation) : Vec2()));
    m_scene.ColorTexture().Bind(Unit::Picture);
    m_occlusion[0].ColorTexture().Bind(Unit::Occlusion);
    m_bloom[0].ColorTexture().Bind(Unit::Bloom);
    m_device.DrawWholeTarget();
}

void PostEffects::DrawWorld(const Camera& camera, WorldPass& world, const GpuTarget& target, bool keepDepth) {
    if (!EnabledEffect<Antialiasing>(camera)) return world.Draw(camera, target);
    world.Draw(camera, m_multisampled.Require(target.Size(), GpuTarget::Kind::Multisampled));
    m_multisampled.ResolveInto(target, keepDepth);
}

void PostEffects::DrawOcclusion(const AmbientOcclusion& effect, const Camera& camera) {
    for (GpuTarget& buffer : m_occlusion) buffer.Require(m_scene.Size() / 2, GpuTarget::Kind::Color);
    const View view = camera.GetView();
    // Bound only after both buffers are sized, because Require leaves a newly made framebuffer
    // bound.
    m_occlusion[0].Bind();
    m_device.Use(OCCLUSION_SHADER);
    m_device.Set("lens", Vec4(view.nearPlane, view.farPlane, effect.radius / (2.0f * view.halfSize)));
    m_device.Set("amount", effect.strength);
    m_scene.DepthTexture().Bind(Unit::Picture);
    m_device.DrawWholeTarget();
    // Spreads over 2.6 rows of the half-size buffer, about 0.0048 of the height at 540 rows. The
    // source may be buffer 0, since Blur has read it into buffer 1 before writing it.
    Blur(m_occlusion[0].ColorTexture(), m_occlusion, Vec2(2.6f / float(m_occlusion[0].Size().y)), std::nullopt);
}

void PostEffects::DrawBloom(const Bloom& effect) {
    for (GpuTarget& buffer : m_bloom) buffer.Require(m_scene.Size() / effect.Coarseness(), GpuTarget::Kind::Color);
    Blur(m_scene.ColorTexture(), m_bloom, effect.Spread() * 0.4f, effect.threshold);
    // Widens the first, narrower blur; the threshold has already been applied there.
    Blur(m_bloom[0].ColorTexture(), m_bloom, effect.Spread() * 1.5f, std::nullopt);
}

void PostEffects::Blur(const GpuTexture& source, std::array<GpuTarget, 2>& buffers, Vec2 spread,
                       std::optional<float> threshold) {
    const Vec2 size = m_scene.Size();
    buffers[1].Bind();
    m_device.Use(BLUR_SHADER, threshold ? Name("BRIGHT_PARTS") : Name());
    m_device.Set("amount", threshold.value_or(0.0f));
    // Turns a part of the height into a part of the width, so that the blur is as wide as it is
    // high: at 1920 by 1080, a spread of 0.02 gives 0.005625 across and 0.01 upward.
    m_device.Set("lens", Vec4(spread.x / 2.0f * size.y / size.x, 0.0f, 0.0f, 0.0f));
    source.Bind(Unit::Picture);
    m_device.DrawWholeTarget();

    buffers[0].Bind();
    m_device.Use(BLUR_SHADER);
    m_device.Set("lens", Vec4(0.0f, spread.y / 2.0f, 0.0f, 0.0f));
    buffers[1].ColorTexture().Bind(Unit::Picture);
    m_device.DrawWholeTarget();
}

}
