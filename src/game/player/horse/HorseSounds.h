#pragma once

#include "game/Common.h"

namespace Velmorian {

/// The horse's calls and the loops of its gaits, played on its clips' and its controller's messages.
class HorseAudioController final : public Component {
public:
    static void Describe(Type<HorseAudioController>& type);

private:
    void OnDisable() override { OnHorseStopMoveSound(); }

    Routine OnHorseSpawned();
    void OnHorsePlayMoveSound();
    void OnHorsePlaySwimSound();
    void OnHorseStopMoveSound();
    void OnHorsePlayJumpSound();
    void OnHorsePlayNeighSound();
    void SwitchLoop(Name group);

    bool m_allowFootsteps = false;
    Name m_spawnGroup;
    Name m_walkGroup;
    Name m_gallopGroup;
    Name m_jumpGroup;
    Name m_neighGroup;
    Name m_swimGroup;
};

/// A sound for each hoof that comes down, on ground or in water.
class HorseFootstepsController final : public Component {
public:
    static void Describe(Type<HorseFootstepsController>& type);

private:
    void OnFootOnGround();
    void OnHorseEnterWater() { m_isInWater = true; }
    void OnHorseExitWater() { m_isInWater = false; }

    bool m_allowFootsteps = false;
    Name m_groundFootstepsGroup;
    Name m_waterFootstepsGroup;
    bool m_isInWater = false;
};

}
