/*
 * Keeps the voices and moves them on with each Update, with or without a sound device. A play call
 * just adds a voice; Update then advances its time and fade, passes it to the device and sweeps
 * out those that ended, keeping some for reuse. Stopping a voice marks it and raises Finished,
 * while its channel waits for the next Update. Music is a voice on its own bus, and when it ends
 * the playlist's next track follows.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float SHORTEST_FADE = 1e-3f;

}

void MixerVoice::Stop() {
    // The flag falls before Finished is raised, so a second Stop, even from a listener, does
    // nothing.
    if (std::exchange(playing, false)) Guarded(nullptr, Finished);
}

void MixerVoice::FadeOut(float seconds) {
    // The rate is per second on a scale of 0 to 1: 0.5 s gives -2. The voice plays on until
    // Advance sees the fade reach 0.
    fadeRate = -1.0f / std::max(seconds, SHORTEST_FADE);
}

Mixer::~Mixer() {
    for (const auto& voice : m_voices)
        if (voice->channel) m_device->Stop(voice->channel);
}

Object* Mixer::FindInContent(Name name) {
    if (name.IsEmpty()) return nullptr;
    if (const auto loaded = m_loaded.find(name); loaded != m_loaded.end()) return loaded->second;

    // The first lookup indexes the paths by file name, so "sounds/ui/click" is found as "click".
    // Of two equal file names, the one listed later counts.
    if (m_paths.empty())
        for (const std::string& path : Assets::List("sounds")) m_paths[path.substr(path.rfind('/') + 1)] = path;
    const auto path = m_paths.find(name);
    if (path == m_paths.end()) m_missing.insert(name);
    // A failed search is stored as null, so that it is not repeated.
    return m_loaded[name] = path == m_paths.end() ? nullptr : Assets::LoadObject(path->second);
}

SoundGroup* Mixer::FindGroup(Name name) {
    // Added groups go before content, and the first one added wins. An object of another kind
    // becomes null in the cast below.
    for (const auto& [addedName, group] : m_addedGroups)
        if (addedName == name) return group;
    return dynamic_cast<SoundGroup*>(FindInContent(name));
}

void Mixer::RemoveGroup(Name name, const SoundGroup* group) {
    const auto added = std::ranges::find_if(
        m_addedGroups, [&](const auto& entry) { return entry.first == name && entry.second == group; });
    if (added != m_addedGroups.end()) m_addedGroups.erase(added);
}

std::shared_ptr<MixerVoice> Mixer::PlayClip(AudioClip& clip, Name bus) {
    std::shared_ptr<MixerVoice> voice;
    if (m_spareVoices.empty()) {
        voice = std::make_shared<MixerVoice>();
        // Room for every voice there is to come back, so that no voice that ends later costs an allocation.
        m_spareVoices.reserve(m_voices.size() + 1);
    } else {
        voice = std::move(m_spareVoices.back());
        m_spareVoices.pop_back();
        // Wipes what the last sound left. Its listeners were cleared when Update put the voice
        // aside.
        static_cast<MixerVoiceState&>(*voice) = {};
    }
    voice->clip = clip;
    voice->bus = bus;
    m_voices.push_back(voice);
    return voice;
}

const SoundGroup::Variation* Mixer::Pick(const SoundGroup& group, Name variation) {
    if (group.variations.empty()) return nullptr;
    const auto named = std::ranges::find(group.variations, variation, &SoundGroup::Variation::name);
    // An empty name is tested apart, or it could match an unnamed variation. An unknown name falls
    // back to chance.
    if (!variation.IsEmpty() && named != group.variations.end()) return &*named;
    return &group.variations[m_random.Range(0, static_cast<int>(group.variations.size()))];
}

std::shared_ptr<MixerVoice> Mixer::PlayGroup(Name name, const PlayOptions& options) {
    const SoundGroup* group = FindGroup(name);
    const SoundGroup::Variation* variation = group ? Pick(*group, options.variation) : nullptr;
    if (!variation || !variation->clip) return nullptr;

    // Makes room before the new voice joins: with maxVoices 4 and four playing, the newest three
    // stay and the oldest stops.
    ThinOut(name, group->maxVoices - 1);
    auto voice = PlayClip(*variation->clip, group->bus);
    voice->group = name;
    voice->volume = group->volume * options.volume;
    voice->pitch = options.pitch * (1.0f + m_random.Range(-group->pitchSpread, group->pitchSpread));
    voice->loop = group->loop;
    voice->delay = options.delay;
    return voice;
}

void Mixer::ThinOut(Name group, int keep) {
    if (group.IsEmpty()) return;
    // Newest first, and by index, as a listener of Finished may play more.
    for (std::size_t i = m_voices.size(); i-- > 0;)
        if (m_voices[i]->playing && m_voices[i]->group == group && --keep < 0) m_voices[i]->Stop();
}

void Mixer::FollowShift(Vec3 offset) {
    for (const auto& voice : m_voices) voice->position += offset;
}

void Mixer::Update() {
    const float seconds = Time::UnscaledDelta();
    // The count is fixed and access is by index, as a listener of Finished may add voices. Those
    // advance from the next Update on.
    for (std::size_t i = 0, count = m_voices.size(); i < count; ++i) Advance(*m_voices[i], seconds);
    UpdateMusic(seconds);

    if (m_device) {
        if (!listeners.empty()) m_device->SetListener(listeners.back()->Owner().WorldPose());
        // Has to come before the sweep below, since Sound gives back the channels of voices that
        // have ended.
        for (const auto& voice : m_voices) Sound(*voice);
    }
    const bool trackEnded = m_track && !m_track->playing;
    if (trackEnded) m_track.reset();
    std::erase_if(m_voices, [this](std::shared_ptr<MixerVoice>& voice) {
        if (voice->playing) return false;
        // A voice that someone else still holds is not reused, or the old handle would control
        // another sound.
        if (voice.use_count() == 1) {
            voice->Finished.Clear();
            m_spareVoices.push_back(std::move(voice));
        }
        return true;
    });
    // The next track takes up the voice of the one that ended, which is spare by now.
    if (trackEnded) PlayNextTrack();
}

void Mixer::Advance(MixerVoice& voice, float seconds) {
    if (!voice.playing) return;
    // Tells an object that has gone from none at all: a loop stops when its object goes, but one
    // played at a fixed place goes on.
    const bool wasFollowing = voice.followed.GetHandle() != Handle();
    if (voice.followed) voice.position = voice.followed->Position();

    voice.fade = Clamp01(voice.fade + voice.fadeRate * seconds);
    const bool fadedOut = voice.fadeRate < 0.0f && voice.fade == 0.0f;
    const bool orphaned = voice.loop && wasFollowing && !voice.followed;
    if (!voice.clip || fadedOut || orphaned || (!voice.loop && voice.elapsed >= voice.clip->Length()))
        return voice.Stop();

    // The fade is done by now, so a fade-out ends on a paused bus too, while delay and playing
    // time stand still. At pitch 2 a clip of 2 s ends after about 1 s.
    if (GetBus(voice.bus).paused) return;
    if (voice.delay > 0.0f)
        voice.delay -= seconds;
    else
        voice.elapsed += seconds * voice.pitch;
}

void Mixer::Sound(MixerVoice& voice) {
    if (!voice.playing) {
        if (voice.channel) m_device->Stop(std::exchange(voice.channel, 0));
        return;
    }

    const Bus& bus = GetBus(voice.bus);
    const SoundDevice::ChannelState state{voice.volume * voice.fade * bus.volume, voice.pitch, voice.position,
                                          voice.range, bus.paused};
    if (voice.channel)
        m_device->Update(voice.channel, state);
    else if (voice.delay <= 0.0f && voice.clip)
        voice.channel = m_device->Start(*voice.clip, voice.loop, state);
}

void Mixer::ChangePlaylist(Name name) {
    auto* playlist = dynamic_cast<Playlist*>(FindInContent(name));
    if (!playlist || playlist->clips.empty() || name == m_playlistName) return;

    // Has to come before PlayNextTrack, which replaces m_track and would leave the old track
    // playing without a fade.
    StopPlaylist(playlist->crossFade);
    m_playlistName = name;
    m_playlist = playlist;
    m_nextTrack = 0;
    PlayNextTrack();
    m_track->fade = 0.0f;
    m_track->fadeRate = 1.0f / std::max(playlist->crossFade, SHORTEST_FADE);
}

void Mixer::StopPlaylist(float fadeSeconds) {
    // With m_track null, Update starts no next track. Clearing the name lets the same playlist be
    // chosen again.
    if (m_track) std::exchange(m_track, nullptr)->FadeOut(fadeSeconds);
    m_playlistName = {};
}

void Mixer::PlayNextTrack() {
    // The index wraps round, so three clips play as 0, 1, 2, 0. A single clip loops instead.
    m_track = PlayClip(*m_playlist->clips[m_nextTrack++ % m_playlist->clips.size()], MUSIC_BUS);
    m_track->volume = m_playlist->volume;
    m_track->loop = m_playlist->clips.size() == 1;
}

void Mixer::FadeMusicTo(float volume, float seconds) {
    float& current = GetBus(MUSIC_BUS).volume;
    m_musicTarget = Clamp01(volume);
    if (seconds <= 0.0f) current = m_musicTarget;
    // Measured from the present volume: going from 0.8 to 0.2 in 3 s gives 0.2 a second.
    m_musicFadeRate = std::abs(m_musicTarget - current) / std::max(seconds, SHORTEST_FADE);
}

void Mixer::UpdateMusic(float seconds) {
    float& volume = GetBus(MUSIC_BUS).volume;
    volume = MoveTowards(volume, m_musicTarget, m_musicFadeRate * seconds);
}

}
