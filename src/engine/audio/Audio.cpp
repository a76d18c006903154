/*
 * Offers the mixer's playback by name and implements the two audio components. The functions pass
 * their work to the one Mixer, which keeps the voices, buses and playlists. An AudioSource
 * bypasses groups: it plays clips on its bus and holds on to the voices, so that it can bend or
 * stop them later. Listeners join and leave the mixer's list as they are enabled and disabled.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/Mixer.h"

namespace Engine {

namespace {

constexpr float PLAYLIST_STOP_SECONDS = 1.0f;

// PlayGroup sets no place, so it is filled in here, before the next Update sounds the voice. A
// null voice returns first, as the group may then be unknown.
std::shared_ptr<Voice> PlayPlaced(Name group, Vec3 position, const GameObject* followed, const PlayOptions& options) {
    const auto voice = Mixer::Get().PlayGroup(group, options);
    if (!voice) return nullptr;
    voice->range = Mixer::Get().FindGroup(group)->range;
    voice->position = position;
    voice->followed = followed;
    return voice;
}

}

std::shared_ptr<Voice> Audio::Play(Name group, const PlayOptions& options) {
    return Mixer::Get().PlayGroup(group, options);
}

std::shared_ptr<Voice> Audio::PlayAt(Name group, Vec3 position, const PlayOptions& options) {
    return PlayPlaced(group, position, nullptr, options);
}

std::shared_ptr<Voice> Audio::PlayFollowing(Name group, const GameObject& object, const PlayOptions& options) {
    return PlayPlaced(group, object.Position(), &object, options);
}

void Audio::StopGroup(Name group) {
    // Keeping 0 stops the whole group. ThinOut ignores an empty name, so voices without a group
    // are not touched.
    Mixer::Get().ThinOut(group, 0);
}

bool Audio::HasGroup(Name group) {
    return Mixer::Get().FindGroup(group) != nullptr;
}

float Audio::BusVolume(Name bus) {
    return Mixer::Get().GetBus(bus).volume;
}

void Audio::SetBusVolume(Name bus, float volume) {
    Mixer::Get().GetBus(bus).volume = Clamp01(volume);
}

void Audio::PauseBus(Name bus) {
    Mixer::Get().GetBus(bus).paused = true;
}

void Audio::ResumeBus(Name bus) {
    Mixer::Get().GetBus(bus).paused = false;
}

bool Audio::IsBusPaused(Name bus) {
    return Mixer::Get().GetBus(bus).paused;
}

void Audio::ChangePlaylist(Name playlist) {
    Mixer::Get().ChangePlaylist(playlist);
}

void Audio::StopPlaylist() {
    Mixer::Get().StopPlaylist(PLAYLIST_STOP_SECONDS);
}

Name Audio::CurrentPlaylist() {
    return Mixer::Get().CurrentPlaylist();
}

float Audio::PlaylistVolume() {
    return BusVolume(Mixer::MUSIC_BUS);
}

void Audio::FadePlaylistTo(float volume, float seconds) {
    Mixer::Get().FadeMusicTo(volume, seconds);
}

void AudioListener::OnEnable() {
    Mixer::Get().listeners.push_back(this);
}

void AudioListener::OnDisable() {
    // The mixer hears through the last entry, so removing that one hands over to the listener
    // enabled before it.
    std::erase(Mixer::Get().listeners, this);
}

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::m_clip);
    type.Field("bus", &AudioSource::m_bus);
    type.Field("volume", &AudioSource::m_volume);
    type.Field("pitch", &AudioSource::m_pitch);
    type.Field("range", &AudioSource::m_range);
    type.Field("loop", &AudioSource::m_loop);
    type.Field("playOnEnable", &AudioSource::m_playOnEnable);
    type.Message("Play", &AudioSource::Play);
    type.Message("Stop", &AudioSource::Stop);
}

void AudioSource::SetPitch(float pitch) {
    // A voice's time advances by seconds times pitch, so at 0 or below it would never reach its
    // end.
    m_pitch = std::max(pitch, 0.01f);
    for (const auto& voice : m_voices) static_cast<MixerVoice&>(*voice).pitch = m_pitch;
}

void AudioSource::Play() {
    Stop();
    PlayOneShot(m_clip);
    // Set after the start but in time for the next Update, which opens the channel. Without a clip
    // there may be no voice to set it on.
    if (!m_voices.empty()) static_cast<MixerVoice&>(*m_voices.back()).loop = m_loop;
}

void AudioSource::PlayOneShot(AudioClip* clip, float volume) {
    if (!clip) return;
    // Lets go of ended voices, or the list would grow with each shot.
    std::erase_if(m_voices, [](const auto& voice) { return !voice->IsPlaying(); });
    const auto voice = Mixer::Get().PlayClip(*clip, m_bus);
    voice->volume = m_volume * volume;
    voice->pitch = m_pitch;
    voice->range = m_range;
    voice->followed = Owner();
    m_voices.push_back(voice);
}

void AudioSource::Stop() {
    // The list is emptied before the first Stop, as a listener of Finished may play on this source
    // and add to it.
    for (const auto& voice : std::exchange(m_voices, {})) voice->Stop();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(m_voices, &Voice::IsPlaying);
}

void AudioSource::OnEnable() {
    if (m_playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}
