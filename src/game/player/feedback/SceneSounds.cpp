/*
 * Holds three separate pieces of scene audio: music that follows the start and end of the hero's
 * fights, a sound that wired events start and stop, and a loader for extra sound groups. The music
 * is driven by events of the player's combat controller, to which it subscribes once at the start.
 */
#include "game/player/feedback/SceneSounds.h"

#include "engine/audio/Audio.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

void CombatMusic::Describe(Type<CombatMusic>& type) {
    type.Field("combatPlaylistNames", &CombatMusic::m_combatPlaylistNames);
    type.Field("explorationPlaylistName", &CombatMusic::m_explorationPlaylistName);
}

void CombatMusic::OnStart() {
    Log::Info("Combat Music Init");
    // A scene can be left in the midst of a fight, and its drums must not follow.
    OnCombatEnded();
    const PlayerController* player = PlayerController::GetInstance();
    // Without a player the exploration playlist set above simply stays on.
    if (!player) return;
    player->GetCombatController().CombatStarted.Add(this, &CombatMusic::OnCombatStarted);
    player->GetCombatController().CombatEnded.Add(this, &CombatMusic::OnCombatEnded);
}

void CombatMusic::OnCombatStarted() {
    // With no combat playlist the exploration music plays on through the fight, and the empty list
    // is never indexed.
    if (m_combatPlaylistNames.empty()) return;
    Audio::ChangePlaylist(m_combatPlaylistNames[Random::Range(0, static_cast<int>(m_combatPlaylistNames.size()))]);
}

void CombatMusic::OnCombatEnded() {
    Audio::ChangePlaylist(m_explorationPlaylistName);
}

void PlayCombatSoundAction::Describe(Type<PlayCombatSoundAction>& type) {
    type.Field("soundName", &PlayCombatSoundAction::m_soundName);
    type.Field("fadeOutTime", &PlayCombatSoundAction::m_fadeOutTime);
    type.Message("Play", &PlayCombatSoundAction::Play);
    type.Message("Stop", &PlayCombatSoundAction::Stop);
}

void PlayCombatSoundAction::Play() {
    Stop();
    m_soundResult = Audio::PlayFollowing(m_soundName, Owner());
}

void PlayCombatSoundAction::Stop() {
    // The member is emptied before the voice is touched, so a second Stop finds nothing and does
    // not begin the fade again.
    const std::shared_ptr<Voice> voice = std::exchange(m_soundResult, nullptr);
    // A voice that has already run out is left alone.
    if (voice && voice->IsPlaying()) voice->IsLooping() ? voice->Stop() : voice->FadeOut(m_fadeOutTime);
}

void DynamicSoundGroupManager::Describe(Type<DynamicSoundGroupManager>& type) {
    type.Field("dynamicSoundGroups", &DynamicSoundGroupManager::m_dynamicSoundGroups);
}

void DynamicSoundGroupManager::OnCreate() {
    // Empty entries in the list are skipped, so a group can be left unset in the data.
    for (const GameObject* groups : m_dynamicSoundGroups)
        if (groups) Instantiate(*groups);
}

}
