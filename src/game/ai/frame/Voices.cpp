/*
 * Turns messages sent to a character into sounds. The Describe methods tie message names to
 * handlers and expose the sound groups as fields; a handler then passes its group to Audio. Hit,
 * death, weapon and attack sounds follow the owner, while a taunt is played at a fixed position
 * and shares its voice with the lip sync.
 */
#include "game/ai/frame/Voices.h"

#include "engine/audio/Audio.h"
#include "game/world/quests/ConversationBridge.h"

namespace Velmorian {

namespace {

// Given to both the sound and the lip sync, so that the jaw and the voice start together. Change
// it here rather than in one of the calls.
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
    type.Field("lipSyncBridge", &AIAudioController::m_lipSyncBridge);
    type.Field("sheatheGroup", &AIAudioController::m_sheatheGroup);
    type.Field("unsheatheGroup", &AIAudioController::m_unsheatheGroup);
    type.Field("tauntGroup", &AIAudioController::m_tauntGroup);
    type.Message("OnPutWeaponInMountSlot", &AIAudioController::OnPutWeaponInMountSlot);
    type.Message("OnTakeWeaponFromMountSlot", &AIAudioController::OnTakeWeaponFromMountSlot);
    type.Message("OnTauntOpponent", &AIAudioController::OnTauntOpponent);
}

// The position is read once, when the message arrives. Audio may return no voice, and then the jaw
// is left alone as well, since it needs a voice to follow.
void AIAudioController::OnTauntOpponent() const {
    PlayOptions options;
    options.delay = TAUNT_DELAY;
    const std::shared_ptr<Voice> voice = Audio::PlayAt(m_tauntGroup, Owner().Position(), options);
    if (voice && m_lipSyncBridge) m_lipSyncBridge->Play(voice, TAUNT_DELAY);
}

// Only fields are registered and no messages, so a character with just this component plays none
// of these groups.
void AIAudioControllerRanged::Describe(Type<AIAudioControllerRanged>& type) {
    type.Field("lipSyncBridge", &AIAudioControllerRanged::m_lipSyncBridge);
    type.Field("sheatheGroup", &AIAudioControllerRanged::m_sheatheGroup);
    type.Field("unsheatheGroup", &AIAudioControllerRanged::m_unsheatheGroup);
    type.Field("tauntGroup", &AIAudioControllerRanged::m_tauntGroup);
}

void AIAudioControllerRanged::OnCreate() {
    Log::Error(this, "Please use AIAudioController instead of AIAudioControllerRanged!");
}

// This component does not derive from CharacterVoice, so it registers its own death message and
// has no handler for "OnPlayHitSound".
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
