#include "game/ai/frame/Voices.h"

#include "engine/audio/Audio.h"

namespace Velmorian {

namespace {

constexpr float TAUNT_DELAY = 0.2f;

}

void CharacterVoice::Describe(Type<CharacterVoice>& type) {
    type.Field("hitGroup", &CharacterVoice::m_hitGroup);
    type.Field("dieGroup", &CharacterVoice::m_dieGroup);
    type.Message("OnPlayHitSound", &CharacterVoice::OnPlayHitSound);
    type.Message("OnPlayDieSound", &CharacterVoice::OnPlayDieSound);
}

void CharacterVoice::Play(Name group) const {
    Audio::PlayFollowing(group, Owner());
}

void AIAudioController::Describe(Type<AIAudioController>& type) {
    type.Base<CharacterVoice>();
    type.Field("sheatheGroup", &AIAudioController::m_sheatheGroup);
    type.Field("unsheatheGroup", &AIAudioController::m_unsheatheGroup);
    type.Field("tauntGroup", &AIAudioController::m_tauntGroup);
    type.Message("OnPutWeaponInMountSlot", &AIAudioController::OnPutWeaponInMountSlot);
    type.Message("OnTakeWeaponFromMountSlot", &AIAudioController::OnTakeWeaponFromMountSlot);
    type.Message("OnTauntOpponent", &AIAudioController::OnTauntOpponent);
}

void AIAudioController::OnTauntOpponent() const {
    PlayOptions options;
    options.delay = TAUNT_DELAY;
    Audio::PlayAt(m_tauntGroup, Owner().Position(), options);
}

void AIAudioControllerPassive::Describe(Type<AIAudioControllerPassive>& type) {
    type.Field("dieGroup", &AIAudioControllerPassive::m_dieGroup);
    type.Message("OnPlayDieSound", &AIAudioControllerPassive::OnPlayDieSound);
}

void AIAudioControllerPassive::OnPlayDieSound() const {
    Audio::PlayFollowing(m_dieGroup, Owner());
}

void CreatureAudioController::Describe(Type<CreatureAudioController>& type) {
    type.Base<CharacterVoice>();
    type.Field("attackGroup", &CreatureAudioController::m_attackGroup);
    type.Message("OnPlayAttackSound", &CreatureAudioController::OnPlayAttackSound);
}

}
