/*
 * Answers messages from clips and the player root with sound groups. Vocal and skill events share
 * one handler template, which looks the event up in a map and picks a group by the current class's
 * gender. Most other handlers play one fixed group. Swimming keeps state between calls: its start
 * picks a loop, the update changes the loop when the hero crosses the surface, and its end stops
 * both loops.
 */
#include "game/player/feedback/PlayerAudioController.h"

#include "engine/audio/Audio.h"
#include "game/core/classes/PlayerClass.h"
#include "game/core/items/UsableItem.h"
#include "game/player/feedback/GenderedSoundEvents.h"
#include "game/player/motion/PlayerMotionController.h"
#include "game/player/root/PlayerController.h"

#include <utility>

namespace Velmorian {

void PlayerAudioController::GenderedGroup::Describe(Type<GenderedGroup>& type) {
    type.Field("male", &GenderedGroup::male);
    type.Field("female", &GenderedGroup::female);
}

void PlayerAudioController::Describe(Type<PlayerAudioController>& type) {
    type.Field("genderedGroups", &PlayerAudioController::m_genderedGroups);
    type.Field("landingGroup", &PlayerAudioController::m_landingGroup);
    type.Field("sheatheGroup", &PlayerAudioController::m_sheatheGroup);
    type.Field("unsheatheGroup", &PlayerAudioController::m_unsheatheGroup);
    type.Field("waterExitGroup", &PlayerAudioController::m_waterExitGroup);
    type.Field("underWaterEnterGroup", &PlayerAudioController::m_underWaterEnterGroup);
    type.Field("underWaterExitGroup", &PlayerAudioController::m_underWaterExitGroup);
    type.Field("waterSwimGroup", &PlayerAudioController::m_waterSwimGroup);
    type.Field("underWaterSwimGroup", &PlayerAudioController::m_underWaterSwimGroup);
    type.Message("OnPlayLandingSound", &PlayerAudioController::OnPlayLandingSound);
    type.Message("OnPutWeaponInMountSlot", &PlayerAudioController::OnPutWeaponInMountSlot);
    type.Message("OnTakeWeaponFromMountSlot", &PlayerAudioController::OnTakeWeaponFromMountSlot);
    type.Message("OnPlayerClimbOutOfWater", &PlayerAudioController::OnPlayerClimbOutOfWater);
    type.Message("OnPlayerUnderwaterEnter", &PlayerAudioController::OnPlayerUnderwaterEnter);
    type.Message("OnPlayerUnderwaterExit", &PlayerAudioController::OnPlayerUnderwaterExit);
    type.Message("OnHorseSummoned", &PlayerAudioController::OnHorseSummoned);
    type.Message("OnCharacterEnterWater", &PlayerAudioController::OnCharacterEnterWater);
    type.Message("OnCharacterExitWater", &PlayerAudioController::OnCharacterExitWater);
    type.Message("OnPlayerSwimStart", &PlayerAudioController::OnPlayerSwimStart);
    type.Message("OnPlayerSwimEnd", &PlayerAudioController::OnPlayerSwimEnd);
    // Registers one handler for each name in the list. The handlers take no argument that would
    // tell them the event, so the index is fixed at compile time: handler 0 answers
    // "OnPlayJumpSound". A name added to GENDERED_SOUND_EVENTS is registered here without further
    // code, but needs an entry in m_genderedGroups to be heard.
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        (type.Message(GENDERED_SOUND_EVENTS[Index], &PlayerAudioController::OnGenderedSound<Index>), ...);
    }
    (std::make_index_sequence<GENDERED_SOUND_EVENTS.size()>());
}

PlayerController& PlayerAudioController::Player() const {
    return *GetComponent<PlayerController>();
}

void PlayerAudioController::Play(Name group) const {
    Audio::PlayFollowing(group, Owner());
}

// The body can stay in this source file because Describe, above, is what instantiates it.
template <std::size_t Index>
void PlayerAudioController::OnGenderedSound() {
    PlayGendered(GENDERED_SOUND_EVENTS[Index]);
}

void PlayerAudioController::PlayGendered(Name event) const {
    const auto found = m_genderedGroups.find(event);
    // An event without an authored entry is silent.
    if (found == m_genderedGroups.end()) return;
    Play(Player().CurrentClass()->Gender() == PlayerGender::Female ? found->second.female : found->second.male);
}

void PlayerAudioController::OnPlayLandingSound() {
    // Landing in water makes no landing sound.
    if (!m_isInWater) Play(m_landingGroup);
}

void PlayerAudioController::OnHorseSummoned() {
    // Played without an owner to follow, unlike the groups that go through Play. A class without a
    // mount is silent.
    if (const UsableItem* mount = Player().CurrentClass()->mount) Audio::Play(mount->inventoryUseSoundGroup);
}

// OnUpdate calls this too while a loop is already playing, so both loops are stopped first;
// otherwise the old one could sound on under the new one.
void PlayerAudioController::OnPlayerSwimStart() {
    m_isSwimming = true;
    m_isUnderWater = Player().MotionController()->IsUnderWater();
    StopSwimLoops();
    Play(m_isUnderWater ? m_underWaterSwimGroup : m_waterSwimGroup);
}

void PlayerAudioController::OnUpdate() {
    // m_isUnderWater holds the state that the running loop was chosen for, so a difference means
    // that the surface was crossed. The call stores the new state, which makes the change happen
    // once for each crossing.
    if (m_isSwimming && m_isUnderWater != Player().MotionController()->IsUnderWater()) OnPlayerSwimStart();
}

void PlayerAudioController::OnPlayerSwimEnd() {
    // With the flag cleared, OnUpdate cannot start a loop again after the swim.
    m_isSwimming = false;
    m_isUnderWater = false;
    StopSwimLoops();
}

void PlayerAudioController::StopSwimLoops() const {
    Audio::StopGroup(m_waterSwimGroup);
    Audio::StopGroup(m_underWaterSwimGroup);
}

}
