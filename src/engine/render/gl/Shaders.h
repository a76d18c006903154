#pragma once

#include <string_view>

namespace Engine {

/// The GLSL of one program, without version line and without SHADER_PRELUDE.
struct ShaderSource {
    std::string_view vertex;
    std::string_view fragment;
};

/// The block of per-view values (see ViewBlock) and the lighting functions that all programs share.
extern const std::string_view SHADER_PRELUDE;

extern const ShaderSource SURFACE_SHADER;  ///< Options: SKINNED, DISSOLVE, ICE, UNLIT, ADDITIVE.
extern const ShaderSource SHADOW_SHADER;   ///< Option: SKINNED.
extern const ShaderSource TERRAIN_SHADER;
extern const ShaderSource WATER_SHADER;
extern const ShaderSource SKY_SHADER;
extern const ShaderSource CLOUD_SHADER;
extern const ShaderSource ATLAS_SHADER;  ///< Option: IN_WORLD.
extern const ShaderSource OCCLUSION_SHADER;
extern const ShaderSource BLUR_SHADER;       ///< Option: BRIGHT_PARTS.
extern const ShaderSource COMPOSITE_SHADER;  ///< Options: OCCLUSION, BLOOM, GRADING, VIGNETTE.

}
