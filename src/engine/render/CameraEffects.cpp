/*
 * Registers the effects' adjustable fields by name and lets UnderwaterEffect switch the air
 * effects beside it. Its OnEnable gathers them into m_airEffects once and disables them. OnDisable
 * enables that same list again.
 */
#include "engine/render/CameraEffects.h"

#include "engine/object/Type.h"

namespace Engine {

void Vignette::Describe(Type<Vignette>& type) {
    type.Field("strength", &Vignette::strength);
}

void AmbientOcclusion::Describe(Type<AmbientOcclusion>& type) {
    type.Field("strength", &AmbientOcclusion::strength);
    type.Field("radius", &AmbientOcclusion::radius);
}

void Bloom::Describe(Type<Bloom>& type) {
    type.Field("strength", &Bloom::strength);
    type.Field("threshold", &Bloom::threshold);
}

void DynamicFog::Describe(Type<DynamicFog>& type) {
    type.Field("density", &DynamicFog::density);
}

void PostEffectsStack::Describe(Type<PostEffectsStack>& type) {
    type.Field("contrast", &PostEffectsStack::contrast);
    type.Field("saturation", &PostEffectsStack::saturation);
}

void UnderwaterEffect::Describe(Type<UnderwaterEffect>& type) {
    type.Field("color", &UnderwaterEffect::color);
    type.Field("visibility", &UnderwaterEffect::visibility);
}

void UnderwaterEffect::OnEnable() {
    // A flag rather than an empty list marks the search as done, so an object without such effects
    // is not searched again. An effect added later is not in the list and is left alone.
    if (!m_collected) {
        m_collected = true;
        for (INonWaterImageEffect* effect : Owner().GetComponents<INonWaterImageEffect>())
            m_airEffects.emplace_back(effect);
    }
    // The list is kept from one dive to the next, so each reference is tested before use.
    for (INonWaterImageEffect* effect : m_airEffects)
        if (effect) effect->SetEnabled(false);
}

void UnderwaterEffect::OnDisable() {
    for (INonWaterImageEffect* effect : m_airEffects)
        if (effect) effect->SetEnabled(true);
}

}
