#pragma once

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"

namespace Engine {

enum class LightKind {
    Point,        ///< Lights vertices within its range and casts no shadow. The nearest dozen show.
    Directional,  ///< The sun: shines along its object's +Z, from above, and casts shadows. The last enabled shows.
};

class Light final : public Component {
public:
    static void Describe(Type<Light>& type);

    /// Colour times intensity at a moment, flicker included.
    Vec3 Radiance(float time) const;

    LightKind kind = LightKind::Point;
    Color color;
    float intensity = 1.0f;
    float range = 10.0f;
    float flicker = 0.0f;  ///< The part of the intensity that wavers.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}
