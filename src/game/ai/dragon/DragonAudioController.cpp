/*
 * Answers the clips' events with sounds played at the dragon's position, some of them joined by a
 * camera shake. Steps take another path: the foot mask is reduced to a left or right number and
 * sent on as a message through the owner.
 */
#include "game/ai/dragon/DragonAudioController.h"

#include "engine/audio/Audio.h"
#include "game/ai/dragon/DragonParticleController.h"
#include "game/combat/feedback/CameraShakes.h"

namespace Velmorian {

void DragonAudioController::Describe(Type<DragonAudioController>& type) {
    using Self = DragonAudioController;
    type.Field("attackGroup", &Self::m_attackGroup);
    type.Field("fireBreathGroup", &Self::m_fireBreathGroup);
    type.Field("hitGroup", &Self::m_hitGroup);
    type.Field("dieGroup", &Self::m_dieGroup);
    type.Field("specialAttackGroup", &Self::m_specialAttackGroup);
    type.Field("specialShakeAttackGroup", &Self::m_specialShakeAttackGroup);
    // Messages are bound by string, so a name changed here must also change wherever it is sent.
    type.Message("OnPlayAttackSound", &Self::OnPlayAttackSound);
    type.Message("OnPlayFireBreathSound", &Self::OnPlayFireBreathSound);
    type.Message("OnPlayHitSound", &Self::OnPlayHitSound);
    type.Message("OnPlayDieSound", &Self::OnPlayDieSound);
    type.Message("OnPlaySpecialAttackSound", &Self::OnPlaySpecialAttackSound);
    type.Message("OnPlayShakeCamera", &Self::OnPlayShakeCamera);
    type.Message("OnDragonFootOnGround", &Self::OnDragonFootOnGround);
}

void DragonAudioController::Play(Name group) const {
    Audio::PlayAt(group, Owner().Position());
}

void DragonAudioController::OnPlayFireBreathSound() const {
    Play(m_fireBreathGroup);
    ShakeCamera(Shake::GroundShake);
}

void DragonAudioController::OnPlayShakeCamera() const {
    Play(m_specialShakeAttackGroup);
    ShakeCamera(Shake::SwordShake);
}

// The foot ids are bit positions, tested in the order listed. A mask with the front right and back
// left bits gives 1, since the front right foot is tested first.
int DragonAudioController::FootOf(int footMask) {
    constexpr int LEFT = 0;
    constexpr int RIGHT = 1;
    for (const int foot : {DragonParticleController::FRONT_LEFT_FOOT_ID, DragonParticleController::FRONT_RIGHT_FOOT_ID,
                           DragonParticleController::BACK_LEFT_FOOT_ID, DragonParticleController::BACK_RIGHT_FOOT_ID})
        if ((footMask & (1 << foot)) != 0)
            return foot == DragonParticleController::FRONT_LEFT_FOOT_ID ||
                           foot == DragonParticleController::BACK_LEFT_FOOT_ID
                       ? LEFT
                       : RIGHT;
    return -1;
}

void DragonAudioController::OnDragonFootOnGround(int footMask) const {
    // A mask with none of the four feet still sends the message, with -1.
    Owner().SendMessage("OnFootOnGround", FootOf(footMask));
}

}
