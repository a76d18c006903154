#pragma once

#include "game/Common.h"

#include <optional>

namespace Velmorian {

class PlayerController;

/// Runs the breath meter under water, and drowns the hero once it is empty.
class PlayerBreathController final : public Component {
public:
    static void Describe(Type<PlayerBreathController>& type);

    /// While true the breath does not drain. It outlives scenes.
    static bool InfiniteAir();
    static void SetInfiniteAir(bool infinite);

    /// Adds that share, 0..100, of a full breath. It does not stop a drowning that has begun.
    void RestoreAir(int percentage);
    /// 0..1 of a full breath.
    float GetAirSupply() const;
    /// The next dive starts with this supply; later ones start full.
    void SetAirSupply(float airSupply);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnUnderwaterSwimStarted();
    void OnUnderwaterSwimEnded();
    void Breathe();
    void Drown();

    float m_breathDuration = 0.0f;
    int m_drowningDamage = 0;  // percent of the maximum health a second

    Ref<PlayerController> m_playerController;
    std::optional<float> m_savedAirSupply;
    float m_remainingBreath = 0.0f;
    float m_damageElapsedTime = 0.0f;
    bool m_isUnderWater = false;
    bool m_isOutOfBreath = false;
};

}
