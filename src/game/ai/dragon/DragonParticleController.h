#pragma once

#include "game/Common.h"

#include <array>

namespace Engine {
class Animator;
class ParticleSystem;
}

namespace Velmorian {

/// Dust under each of the dragon's feet as it comes down, and the player's camera shaken by the step.
class DragonParticleController final : public Component {
public:
    static constexpr int FRONT_LEFT_FOOT_ID = 0;
    static constexpr int FRONT_RIGHT_FOOT_ID = 1;
    static constexpr int BACK_LEFT_FOOT_ID = 2;
    static constexpr int BACK_RIGHT_FOOT_ID = 3;
    static constexpr int FOOT_COUNT = 4;

    static void Describe(Type<DragonParticleController>& type);

    /// One bit for each foot, 1 << its id.
    void OnDragonFootOnGround(int footMask);
    /// Takes the foot's dust off the foot and plays it where the foot is; it stays there as the dragon walks on.
    void PlayParticleEffect(int footID);

private:
    void OnStart() override;
    void OnDestroy() override;

    std::string m_cameraShakeProfile;
    /// Slower than this, on "MoveInput", the steps are too light to show.
    float m_minSpeedToShowEffects = 0.1f;
    std::vector<Ref<GameObject>> m_particleEffectSockets;
    std::vector<Ref<ParticleSystem>> m_particleEffects;

    Ref<GameObject> m_camera;
    Ref<Animator> m_animator;
};

}
