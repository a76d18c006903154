/*
 * Turns a creature's clip events into sounds at its position and shakes of the camera. Each
 * handler picks a sound group, and all of them go through Play. Walk and run sounds and the plain
 * shake first ask IsMoving, whereas attacks, hits, breath and death sound regardless. The creature
 * bridge also calls the two impact handlers directly when a strike lands on the player.
 */
#include "game/ai/creatureai/CreatureAIAudio.h"

#include "engine/ai/CreatureAI.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "game/combat/feedback/CameraShakes.h"

namespace Velmorian {
namespace {

/// Mode 0 moves above this "Speed"; mode 1 this much above its walk speed.
constexpr float MOVING_SPEED = 0.1f;
// With a walk speed of 2, mode 1 counts as moving only above 2.25.
constexpr float MOVING_ABOVE_WALK = 0.25f;

}

// Content and messages reach the fields and handlers by these strings, so changing one cuts off
// whatever still uses the old name.
void CreatureAIAudio::Describe(Type<CreatureAIAudio>& type) {
    type.Field("attackGroup", &CreatureAIAudio::m_attackGroup);
    type.Field("fireBreathGroup", &CreatureAIAudio::m_fireBreathGroup);
    type.Field("hitGroup", &CreatureAIAudio::m_hitGroup);
    type.Field("dieGroup", &CreatureAIAudio::m_dieGroup);
    type.Field("specialAttackGroup", &CreatureAIAudio::m_specialAttackGroup);
    type.Field("specialShakeAttackGroup", &CreatureAIAudio::m_specialShakeAttackGroup);
    type.Field("walk", &CreatureAIAudio::m_walk);
    type.Field("run", &CreatureAIAudio::m_run);
    type.Field("weaponImpact", &CreatureAIAudio::m_weaponImpact);
    type.Field("creatureHit", &CreatureAIAudio::m_creatureHit);
    type.Message("OnPlayAttackSound", &CreatureAIAudio::OnPlayAttackSound);
    type.Message("OnPlayHitSound", &CreatureAIAudio::OnPlayHitSound);
    type.Message("OnPlayPlayerWeaponHitSound", &CreatureAIAudio::OnPlayPlayerWeaponHitSound);
    type.Message("OnPlayEnemyHitSound", &CreatureAIAudio::OnPlayEnemyHitSound);
    type.Message("OnPlayDieSound", &CreatureAIAudio::OnPlayDieSound);
    type.Message("OnPlaySpecialAttackSound", &CreatureAIAudio::OnPlaySpecialAttackSound);
    type.Message("OnPlayFireBreathSound", &CreatureAIAudio::OnPlayFireBreathSound);
    type.Message("OnPlayAttackShakeCamera", &CreatureAIAudio::OnPlayAttackShakeCamera);
    type.Message("OnPlayWalkSound", &CreatureAIAudio::OnPlayWalkSound);
    type.Message("OnPlayRunSound", &CreatureAIAudio::OnPlayRunSound);
    type.Message("OnPlayShakeCamera", &CreatureAIAudio::OnPlayShakeCamera);
}

// Without a CreatureAI on the same object IsMoving stays false, so the steps are silent while the
// other sounds still play.
void CreatureAIAudio::OnCreate() {
    m_creatureAI = GetComponent<CreatureAI>();
}

// A group left empty is simply silent, so content need not fill in every field.
void CreatureAIAudio::Play(Name group) const {
    if (!group.IsEmpty()) Audio::PlayAt(group, Owner().Position());
}

// The shake does not depend on the sound: with no group set, the camera still shakes.
void CreatureAIAudio::OnPlayFireBreathSound() const {
    Play(m_fireBreathGroup);
    ShakeCamera(Shake::GroundShake);
}

void CreatureAIAudio::OnPlayAttackShakeCamera() const {
    Play(m_specialShakeAttackGroup);
    ShakeCamera(Shake::SwordShake);
}

void CreatureAIAudio::OnPlayWalkSound() const {
    if (IsMoving()) Play(m_walk);
}

void CreatureAIAudio::OnPlayRunSound() const {
    if (IsMoving()) Play(m_run);
}

void CreatureAIAudio::OnPlayShakeCamera() const {
    if (IsMoving()) ShakeCamera(Shake::SwordShake);
}

// The animation mode decides where the speed comes from: mode 0 reads the animator's "Speed"
// parameter, mode 1 measures the agent's velocity. In other modes the creature never counts as
// moving.
bool CreatureAIAudio::IsMoving() const {
    if (!m_creatureAI) return false;
    switch (m_creatureAI->AnimationMode()) {
    case 0: {
        // Searched for on each call, below this object as well; with no animator the answer is no.
        const Animator* animator = GetComponentInChildren<Animator>();
        return animator && animator->GetFloat("Speed") > MOVING_SPEED;
    }
    case 1: return Length(m_creatureAI->AgentVelocity()) > m_creatureAI->WalkSpeed() + MOVING_ABOVE_WALK;
    default: return false;
    }
}

}
