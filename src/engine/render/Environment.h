#pragma once

#include "engine/content/Assets.h"
#include "engine/object/GameObject.h"

namespace Engine {

class Mesh;

/// What is seen behind everything: a gradient from the fog's colour up to `zenith`, the sun, and clouds.
class Skybox final : public Asset {
public:
    static void Describe(Type<Skybox>& type);

    Color zenith;
    Color glare{0.0f, 0.0f, 0.0f};  ///< Added to the sky and the fog towards the sun.
    Ref<Mesh> clouds;               ///< Modelled around the origin at any scale; it turns slowly about the camera.
};

/// A scene's sky, fog and indirect light. The last one enabled holds.
class Environment final : public Component {
public:
    static void Describe(Type<Environment>& type);

    /// None in a scene without one, which gets these defaults.
    static Environment* Current();

    Ref<Skybox> skybox;                     ///< Without one, the background is the fog's colour.
    Color skyLight{0.56f, 0.6f, 0.72f};     ///< Falls on what faces up.
    Color groundLight{0.44f, 0.4f, 0.38f};  ///< Falls on what faces down.
    bool fog = true;
    Color fogColor{0.06f, 0.055f, 0.08f};
    float fogStart = 40.0f;
    float fogEnd = 500.0f;
    float mistTop = 4.0f;  ///< The height up to which DynamicFog lies.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}
