/*
 * Turns a named profile into a fading sideways sine wave on the camera. OnCameraShake picks the
 * profile and restarts the clock and the wave; OnLateUpdate then shifts the camera in each
 * unpaused frame until the profile's duration has passed.
 */
#include "game/player/camera/CameraShake.h"

#include "game/core/time/TimeManager.h"

#include <algorithm>
#include <cmath>

namespace Velmorian {

namespace {

// SimpleRpgCamera sets an absolute position in its own OnLateUpdate, so a sway added before it
// would be overwritten.
constexpr int AFTER_FOLLOW_CAMERA = 1;

}

void CameraShake::Profile::Describe(Type<Profile>& type) {
    type.Field("name", &Profile::name);
    type.Field("shakeIntensity", &Profile::shakeIntensity);
    type.Field("shakeDuration", &Profile::shakeDuration);
    type.Field("shakeDistance", &Profile::shakeDistance);
    type.Field("shakeDecay", &Profile::shakeDecay);
}

void CameraShake::Describe(Type<CameraShake>& type) {
    type.Field("profiles", &CameraShake::m_profiles);
    type.Message("OnCameraShake", &CameraShake::OnCameraShake);
    type.UpdateOrder(AFTER_FOLLOW_CAMERA);
}

void CameraShake::OnCameraShake(const std::string& profileName) {
    const auto found = std::ranges::find(m_profiles, profileName, &Profile::name);
    if (found == m_profiles.end()) {
        Log::Warning("There is no camera shake profile named {}", profileName);
        return;
    }
    // Points into m_profiles, so that list must not grow or shrink while a shake runs.
    m_profile = &*found;
    m_elapsedTime = 0.0f;
    m_shakeProgress = 0.0f;
    m_currentShakeDistance = found->shakeDistance;
}

void CameraShake::OnLateUpdate() {
    // The follow camera rests during a pause, and would not undo the sway.
    if (!m_profile || TimeManager::IsPaused()) return;
    m_elapsedTime += TimeManager::DeltaTime();
    if (m_elapsedTime > m_profile->shakeDuration) {
        m_profile = nullptr;
        return;
    }
    m_shakeProgress += TimeManager::DeltaTime() * m_profile->shakeIntensity;
    // With a shakeDistance of 0.2 and a decay of 0.5, successive waves reach 0.2, 0.1 and 0.05.
    if (m_shakeProgress > 2.0f * PI) {
        m_shakeProgress = 0.0f;
        m_currentShakeDistance *= m_profile->shakeDecay;
    }
    GameObject& camera = Owner();
    camera.SetPosition(camera.Position() + camera.Right() * (std::sin(m_shakeProgress) * m_currentShakeDistance));
}

}
