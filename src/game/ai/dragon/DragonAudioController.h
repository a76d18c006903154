#pragma once

#include "game/Common.h"

namespace Velmorian {

/// The dragon's roars, and the shaking of the camera when it breathes fire or strikes the ground. Its clips' four-foot
/// step events become left and right steps for the footsteps controller.
class DragonAudioController final : public Component {
public:
    static void Describe(Type<DragonAudioController>& type);

    /// 0 for a left foot, 1 for a right one, by the first foot of the mask; -1 for none.
    static int FootOf(int footMask);

private:
    void Play(Name group) const;
    void OnPlayAttackSound() const { Play(m_attackGroup); }
    void OnPlayFireBreathSound() const;
    void OnPlayHitSound() const { Play(m_hitGroup); }
    void OnPlayDieSound() const { Play(m_dieGroup); }
    void OnPlaySpecialAttackSound() const { Play(m_specialAttackGroup); }
    void OnPlayShakeCamera() const;
    void OnDragonFootOnGround(int footMask) const;

    Name m_attackGroup;
    Name m_fireBreathGroup;
    Name m_hitGroup;
    Name m_dieGroup;
    Name m_specialAttackGroup;
    Name m_specialShakeAttackGroup;
};

}
