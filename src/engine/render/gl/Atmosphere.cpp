/*
 * Gathers what the shaders need to light and fog one camera's view into a ViewBlock, and picks the
 * background, skybox and visible distance to go with it. The constructor takes its values from the
 * current environment, or from a default one if there is none, then adds the sun and the nearest
 * lamps. An enabled underwater effect replaces the environment's fog and hides its skybox.
 */
#include "engine/render/gl/Atmosphere.h"

#include "engine/object/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"

namespace Engine {
namespace {

constexpr float LAMP_REACH = 70.0f;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

void AddSun(ViewBlock& block) {
    for (const Light* light : RenderWorld::Get().lights) {
        if (light->kind != LightKind::Directional) continue;
        // Each directional light overwrites the one before, so the last in the list counts.
        block.toSun = -light->Owner().Forward();
        block.sunLight = light->Radiance(block.time);
    }
}

/// The nearest lamps in view. They fade towards the distance of the first that is left out, so that none pops.
void AddLamps(ViewBlock& block, const View& view) {
    using Lamp = std::pair<float, const Light*>;
    std::array<Lamp, MAX_LAMPS + 1> nearest;
    // Empty slots sit at the full reach, so lamps sort before them and any lamp at 70 m or more is
    // turned away.
    nearest.fill({LAMP_REACH, nullptr});
    for (const Light* light : RenderWorld::Get().lights) {
        const Vec3 place = light->Owner().Position();
        const float distance = Distance(place, view.position);
        if (light->kind != LightKind::Point || light->range <= 0.0f || distance >= nearest.back().first) continue;
        if (!view.Sees(Bounds::FromCenter(place, Vec3(light->range * 2.0f)))) continue;
        // The new lamp takes the place of the farthest entry, and sorting restores the order that
        // the test against the last slot relies on.
        nearest.back() = {distance, light};
        std::ranges::sort(nearest, {}, &Lamp::first);
    }
    for (const auto& [distance, light] : std::span(nearest).first<MAX_LAMPS>()) {
        if (!light) break;
        // The fade is 0 at the distance in the extra slot and 1 at four fifths of it. If that slot
        // is still empty, its distance is 70, so a lamp at 63 m gets (63 - 70) / (56 - 70) = 0.5.
        const float fade = InverseLerp(nearest.back().first, nearest.back().first * 0.8f, distance);
        block.lampPlaces[block.lampCount] = {light->Owner().Position(), 1.0f / light->range};
        block.lampColors[block.lampCount++] = {light->Radiance(block.time) * fade, 0.0f};
    }
}

}

Atmosphere::Atmosphere(const Camera& camera, const View& view) {
    // Lives as long as the constructor runs, because the reference below may point into it.
    std::optional<Environment> defaults;
    const Environment& environment = Environment::Current() ? *Environment::Current() : defaults.emplace();
    block.viewProjection = view.viewProjection;
    block.eye = view.position;
    block.time = Time::Now();
    block.farPlane = view.farPlane;
    if (const std::optional<Vec3> focus = camera.Focus()) {
        block.focus = *focus;
        block.hasFocus = 1.0f;
    }
    block.skyLight = Rgb(environment.skyLight);
    block.groundLight = Rgb(environment.groundLight);
    block.mistTop = environment.mistTop;
    if (const auto* mist = EnabledEffect<DynamicFog>(camera)) block.mistDensity = mist->density;
    // Both helpers read the block's time for the lights' radiance, so it has to be set before
    // them.
    AddSun(block);
    AddLamps(block, view);

    float fogEnd = INFINITE;
    if (const auto* water = EnabledEffect<UnderwaterEffect>(camera)) {
        background = water->color;
        // The fog starts behind the eye, so even near things are tinted: a visibility of 10 runs
        // from -3 to 10, which is 1/13 per metre.
        block.fogStart = -0.3f * water->visibility;
        fogEnd = water->visibility;
    } else {
        background = environment.fogColor;
        skybox = environment.skybox;
        block.fogStart = environment.fogStart;
        if (environment.fog) fogEnd = environment.fogEnd;
    }
    block.fogColor = Rgb(background);
    // The lower bound keeps the divisor positive when the fog ends at or before its start.
    block.fogPerMetre = 1.0f / std::max(fogEnd - block.fogStart, 0.01f);
    if (skybox) block.sunGlare = Rgb(skybox->glare);
    // Fully fogged things take on the flat fog colour, which still stands out against a skybox, so
    // only without one may the fog's end shorten the view.
    visibility = skybox ? view.farPlane : std::min(view.farPlane, fogEnd);
}

}
