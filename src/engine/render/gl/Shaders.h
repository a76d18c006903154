#pragma once

#include "engine/math/Math.h"

#include <array>
#include <string_view>

namespace Engine {

constexpr int MAX_LAMPS = 12;
/// A water vertex's first detail value covers depths from minus to plus this many metres.
constexpr float MAX_WATER_DEPTH = 16.0f;

/// What all shaders know about the picture being drawn, laid out like the prelude's uniform block.
struct ViewBlock {
    Mat4 viewProjection;
    Mat4 toSceneryShadow;
    Mat4 toActorShadow;
    Vec3 eye;
    float time = 0.0f;
    Vec3 toSun = UP;
    float fogStart = 0.0f;
    Vec3 sunLight;
    float fogPerMetre = 0.0f;
    Vec3 skyLight;
    float mistDensity = 0.0f;
    Vec3 groundLight;
    float mistTop = 0.0f;
    Vec3 fogColor;
    int lampCount = 0;
    Vec3 sunGlare;
    float farPlane = 0.0f;
    Vec3 focus;
    float hasFocus = 0.0f;                   ///< 1 when the camera has a focus.
    std::array<Vec4, MAX_LAMPS> lampPlaces;  ///< w is one over the range.
    std::array<Vec4, MAX_LAMPS> lampColors;
};

/// The GLSL of one program, without version line and without SHADER_PRELUDE.
struct ShaderSource {
    std::string_view vertex;
    std::string_view fragment;
    std::string_view options = {};  ///< Always defined for it.
};

/// The block of per-view values (see ViewBlock) and the lighting functions that all programs share.
extern const std::string_view SHADER_PRELUDE;

/// Shadows are options of the lit programs: SHADOWED looks up the scenery's map, and ACTOR_SHADOWS, with it, the
/// actors' map too (see Shadows).
///
/// These two draw rigid and skinned meshes alike: the first placed by the poses, the others by the bones (see
/// Device::SetSkin).
extern const ShaderSource SURFACE_SHADER;  ///< Options: the shadows', FADES_NEAR, DISSOLVE, ICE, UNLIT, ADDITIVE.
extern const ShaderSource SHADOW_SHADER;
extern const ShaderSource TERRAIN_SHADER;  ///< Options: the shadows'.
extern const ShaderSource WATER_SHADER;
extern const ShaderSource SKY_SHADER;
extern const ShaderSource CLOUD_SHADER;
extern const ShaderSource ATLAS_SHADER;  ///< Option: IN_WORLD.
extern const ShaderSource OCCLUSION_SHADER;
extern const ShaderSource BLUR_SHADER;       ///< Option: BRIGHT_PARTS.
extern const ShaderSource COMPOSITE_SHADER;  ///< Options: OCCLUSION, BLOOM, GRADING, VIGNETTE.

}
