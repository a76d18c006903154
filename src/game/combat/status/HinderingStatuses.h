#pragma once

#include "game/combat/status/CharacterStatus.h"

namespace Velmorian {

// The conditions that act through the character's IStatusEffectHandler. A freeze outranks a stun, and both outrank a
// slow-down and a knock-down: the weaker is refused, or ended; a knock-down is only held until the stronger is over.

class StunStatus final : public CharacterStatus {
public:
    /// Restarts a running stun.
    void OnApplyEffect(Character* attacker, CombatVisualEffect* stunEffect, float duration);

private:
    void OnUpdate() override;
    void OnEnded() override;
};

class SlowDownStatus final : public CharacterStatus {
public:
    /// Restarts a running slow-down.
    void OnApplyEffect(Character* attacker, float duration, int percentage);

private:
    void OnUpdate() override;
    void OnEnded() override;
};

class KnockDownStatus final : public CharacterStatus {
public:
    /// On a character that is down already, only sets the time left.
    void OnApplyEffect(Character* attacker, float duration, Vec3 awayFrom);
    /// While suspended its time runs on, but it cannot end.
    void OnSuspendEffect() { m_isSuspended = IsActive(); }
    void OnResumeEffect() { m_isSuspended = false; }

private:
    void OnUpdate() override;
    void OnEnded() override;

    float m_remainingTime = 0.0f;
    bool m_isSuspended = false;
};

}
