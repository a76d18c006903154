/*
 * Turns messages into sound through two components. HorseAudioController plays single calls at the
 * horse's position and swaps the loops of its gaits, asking the HorseController on the same object
 * for gait and state when a message arrives. HorseFootstepsController plays a sound per hoof,
 * choosing the group by a flag that the water messages of HorseSwimmingStarter set. In both,
 * m_allowFootsteps is off unless the data sets it; it gates loops and hooves, but not the calls.
 */
#include "game/player/horse/HorseSounds.h"

#include "engine/audio/Audio.h"
#include "game/player/horse/HorseController.h"

namespace Velmorian {

namespace {

/// Lets the hero's whistle end before the horse answers.
constexpr float ANSWER_DELAY = 0.6f;

}

void HorseAudioController::Describe(Type<HorseAudioController>& type) {
    type.Field("allowFootsteps", &HorseAudioController::m_allowFootsteps);
    type.Field("spawnGroup", &HorseAudioController::m_spawnGroup);
    type.Field("walkGroup", &HorseAudioController::m_walkGroup);
    type.Field("gallopGroup", &HorseAudioController::m_gallopGroup);
    type.Field("jumpGroup", &HorseAudioController::m_jumpGroup);
    type.Field("neighGroup", &HorseAudioController::m_neighGroup);
    type.Field("swimGroup", &HorseAudioController::m_swimGroup);
    type.Message("OnHorseSpawned", &HorseAudioController::OnHorseSpawned);
    type.Message("OnHorsePlayMoveSound", &HorseAudioController::OnHorsePlayMoveSound);
    type.Message("OnHorsePlaySwimSound", &HorseAudioController::OnHorsePlaySwimSound);
    type.Message("OnHorseStopMoveSound", &HorseAudioController::OnHorseStopMoveSound);
    type.Message("OnHorsePlayJumpSound", &HorseAudioController::OnHorsePlayJumpSound);
    type.Message("OnHorsePlayNeighSound", &HorseAudioController::OnHorsePlayNeighSound);
}

Routine HorseAudioController::OnHorseSpawned() {
    co_await Seconds(ANSWER_DELAY);
    // The position is read after the wait, so the answer comes from where the horse is by then.
    Audio::PlayAt(m_spawnGroup, Owner().Position());
}

void HorseAudioController::OnHorsePlayMoveSound() {
    const HorseController& horse = *GetComponent<HorseController>();
    // The gait alone is not enough: a horse set to gallop that is not moving forward, or is not
    // being ridden on land, gets the walk group.
    const bool gallops = horse.IsGalloping() && horse.IsMovingForward() && horse.State() == HorseState::Exploration;
    SwitchLoop(gallops ? m_gallopGroup : m_walkGroup);
}

void HorseAudioController::OnHorsePlaySwimSound() {
    const HorseController& horse = *GetComponent<HorseController>();
    SwitchLoop(horse.IsSwimming() && horse.IsMovingForward() ? m_swimGroup : m_walkGroup);
}

// Stopping first keeps loops from piling up when messages follow one another, and restarts the
// loop if the same group is asked for again.
void HorseAudioController::SwitchLoop(Name group) {
    if (!m_allowFootsteps) return;
    OnHorseStopMoveSound();
    Audio::PlayFollowing(group, Owner());
}

// Also runs when the component is disabled, so a loop does not outlast it. With footsteps not
// allowed there is nothing to stop, since SwitchLoop has started none.
void HorseAudioController::OnHorseStopMoveSound() {
    if (!m_allowFootsteps) return;
    for (const Name group : {m_gallopGroup, m_walkGroup, m_swimGroup}) Audio::StopGroup(group);
}

void HorseAudioController::OnHorsePlayJumpSound() {
    Audio::PlayAt(m_jumpGroup, Owner().Position());
}

void HorseAudioController::OnHorsePlayNeighSound() {
    Audio::PlayAt(m_neighGroup, Owner().Position());
}

void HorseFootstepsController::Describe(Type<HorseFootstepsController>& type) {
    type.Field("allowFootsteps", &HorseFootstepsController::m_allowFootsteps);
    type.Field("groundFootstepsGroup", &HorseFootstepsController::m_groundFootstepsGroup);
    type.Field("waterFootstepsGroup", &HorseFootstepsController::m_waterFootstepsGroup);
    type.Message("OnFootOnGround", &HorseFootstepsController::OnFootOnGround);
    type.Message("OnHorseEnterWater", &HorseFootstepsController::OnHorseEnterWater);
    type.Message("OnHorseExitWater", &HorseFootstepsController::OnHorseExitWater);
}

// Depth plays no part: the water group is used from entering a volume until leaving it.
void HorseFootstepsController::OnFootOnGround() {
    if (m_allowFootsteps)
        Audio::PlayAt(m_isInWater ? m_waterFootstepsGroup : m_groundFootstepsGroup, Owner().Position());
}

}
