/*
 * Advances the main camera's preset on a press and then moves the aim reticle to the offset of the
 * preset now active. The camera is looked up on each call and not stored, so a change of main
 * camera is picked up.
 */
#include "game/player/touch/CycleCameraPresetsButton.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/player/camera/SimpleRpgCamera.h"

namespace Velmorian {

namespace {

SimpleRpgCamera* FollowCamera() {
    const Camera* camera = Camera::Main();
    // Null both without a main camera and when that camera has no SimpleRpgCamera; callers then do
    // nothing.
    return camera ? camera->GetComponent<SimpleRpgCamera>() : nullptr;
}

}

void CycleCameraPresetsButton::Describe(Type<CycleCameraPresetsButton>& type) {
    type.Field("aimReticle", &CycleCameraPresetsButton::m_aimReticle);
    type.Message("Cycle", &CycleCameraPresetsButton::Cycle);
}

void CycleCameraPresetsButton::Cycle() {
    if (SimpleRpgCamera* camera = FollowCamera()) camera->CyclePresets();
    // Must follow CyclePresets, or the reticle would take the offset of the preset just left.
    PlaceReticle();
}

void CycleCameraPresetsButton::PlaceReticle() {
    const SimpleRpgCamera* camera = FollowCamera();
    if (camera && m_aimReticle) m_aimReticle->SetAnchoredPosition(camera->ActivePreset().reticleOffset);
}

}
