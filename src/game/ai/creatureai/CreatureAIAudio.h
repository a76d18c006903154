#pragma once

#include "game/Common.h"

namespace Engine {
class CreatureAI;
}

namespace Velmorian {

/// The sounds of a creature that runs its own mind, played where it stands on its clips' events, with the camera
/// shaken for heavy steps, blows and breath. Steps sound only while it moves.
class CreatureAIAudio final : public Component {
public:
    static void Describe(Type<CreatureAIAudio>& type);

    void OnPlayAttackSound() const { Play(m_attackGroup); }
    void OnPlayHitSound() const { Play(m_hitGroup); }
    void OnPlayPlayerWeaponHitSound() const { Play(m_weaponImpact); }
    void OnPlayEnemyHitSound() const { Play(m_creatureHit); }
    void OnPlayDieSound() const { Play(m_dieGroup); }
    void OnPlaySpecialAttackSound() const { Play(m_specialAttackGroup); }
    void OnPlayFireBreathSound() const;
    void OnPlayAttackShakeCamera() const;
    void OnPlayWalkSound() const;
    void OnPlayRunSound() const;
    void OnPlayShakeCamera() const;

    /// Whether it counts as moving, by its animation mode.
    bool IsMoving() const;

private:
    void OnCreate() override;
    void Play(Name group) const;

    Name m_attackGroup;
    Name m_fireBreathGroup;
    Name m_hitGroup;
    Name m_dieGroup;
    Name m_specialAttackGroup;
    Name m_specialShakeAttackGroup;
    Name m_walk;
    Name m_run;
    Name m_weaponImpact;
    Name m_creatureHit;

    Ref<CreatureAI> m_creatureAI;
};

}
