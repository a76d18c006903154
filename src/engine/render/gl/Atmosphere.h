#pragma once

#include "engine/math/Color.h"
#include "engine/render/View.h"
#include "engine/render/gl/Shaders.h"

namespace Engine {

class Camera;
class Skybox;

/// The light, fog and sky that one camera sees now.
struct Atmosphere {
    Atmosphere(const Camera& camera, const View& view);

    /// All but the shadow matrices.
    ViewBlock block;
    const Skybox* skybox = nullptr;
    Color background;
    /// Nothing farther away can be told from the background.
    float visibility = 0.0f;
};

}
