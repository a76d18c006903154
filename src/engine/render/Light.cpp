/*
 * Keeps each enabled light listed in the RenderWorld and works out its momentary radiance.
 */
#include "engine/render/Light.h"

#include "engine/render/Noise.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

void Light::Describe(Type<Light>& type) {
    type.Field("kind", &Light::kind);
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
    type.Field("range", &Light::range);
    type.Field("flicker", &Light::flicker);
}

Vec3 Light::Radiance(float time) const {
    // The instance id enters the noise, so that lights need not waver in step. A flicker of 0
    // leaves the factor at exactly 1.
    return Vec3(color.r, color.g, color.b) * intensity *
           (1.0f + flicker * SmoothNoise({time * 8.0f, 0.0f}, InstanceId()));
}

void Light::OnEnable() {
    RenderWorld::Get().lights.Add(this);
}

void Light::OnDisable() {
    RenderWorld::Get().lights.Remove(this);
}

}
