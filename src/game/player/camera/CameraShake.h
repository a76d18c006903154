#pragma once

#include "game/Common.h"

#include <string>
#include <vector>

namespace Velmorian {

/// Sways the camera sideways on the message "OnCameraShake", which names a profile.
/// It adds to the pose that the follow camera has just set, so nothing builds up.
class CameraShake final : public Component {
public:
    static void Describe(Type<CameraShake>& type);

    struct Profile {
        static void Describe(Type<Profile>& type);

        std::string name;
        float shakeIntensity = 0.0f;  ///< Radians of the wave a second.
        float shakeDuration = 0.0f;
        float shakeDistance = 0.0f;
        float shakeDecay = 1.0f;  ///< What is left of the sway after each full wave.
    };

    /// Replaces a shake in progress.
    void OnCameraShake(const std::string& profileName);

private:
    void OnLateUpdate() override;

    std::vector<Profile> m_profiles;
    const Profile* m_profile = nullptr;  // none at rest
    float m_elapsedTime = 0.0f;
    float m_shakeProgress = 0.0f;
    float m_currentShakeDistance = 0.0f;
};

}
