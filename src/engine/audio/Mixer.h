#pragma once

#include <set>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundGroup.h"
#include "engine/object/Runtime.h"

namespace Engine {

/// A voice as the Mixer keeps it.
/// What a voice of the mixer knows, apart from its listeners.
struct MixerVoiceState {
    Ref<AudioClip> clip;
    Name group;
    Name bus;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    float delay = 0.0f;

    float range = 0.0f;  ///< 0 for a sound without a place.
    Vec3 position;
    Ref<const GameObject> followed;

    bool playing = true;
    float elapsed = 0.0f;  ///< Seconds of the clip.
    float fade = 1.0f;
    float fadeRate = 0.0f;  ///< Fading down to 0 ends the voice.
    SoundDevice::Channel channel = 0;
};

struct MixerVoice final : Voice, MixerVoiceState {
    bool IsPlaying() const override { return playing; }
    bool IsLooping() const override { return loop; }
    AudioClip& Clip() const override { return *clip; }
    float Volume() const override { return volume; }
    float Pitch() const override { return pitch; }
    void Stop() override;
    void FadeOut(float seconds) override;
};

/// The state behind Audio. It keeps every voice's time itself, and a device, if there is one, follows it.
class Mixer : public Service<Mixer> {
public:
    struct Bus {
        float volume = 1.0f;
        bool paused = false;
    };

    /// The playlists play on a bus of their own.
    static constexpr Name MUSIC_BUS = "Music";

    ~Mixer();

    /// Only while nothing plays.
    void SetDevice(std::unique_ptr<SoundDevice> device) { m_device = std::move(device); }
    void Update();
    /// Sounds left at a place move with an origin shift; those that follow an object go with it anyway.
    void FollowShift(Vec3 offset);

    Bus& GetBus(Name name) { return m_buses[name]; }
    SoundGroup* FindGroup(Name name);
    void AddGroup(Name name, SoundGroup* group) { m_addedGroups.emplace_back(name, group); }
    void RemoveGroup(Name name, const SoundGroup* group);
    /// The names that were asked for and are not in the content.
    const std::set<Name>& MissingNames() const { return m_missing; }

    /// The voice sounds from this frame's Update, so the caller can still place it.
    std::shared_ptr<MixerVoice> PlayClip(AudioClip& clip, Name bus);
    std::shared_ptr<MixerVoice> PlayGroup(Name name, const PlayOptions& options);
    /// Stops the oldest voices of the group until so many are left.
    void ThinOut(Name group, int keep);

    void ChangePlaylist(Name name);
    void StopPlaylist(float fadeSeconds);
    Name CurrentPlaylist() const { return m_playlistName; }
    void FadeMusicTo(float volume, float seconds);

    std::vector<Ref<AudioListener>> listeners;

private:
    Object* FindInContent(Name name);
    const SoundGroup::Variation* Pick(const SoundGroup& group, Name variation);
    void Advance(MixerVoice& voice, float seconds);
    void Sound(MixerVoice& voice);
    void UpdateMusic(float seconds);
    void PlayNextTrack();

    std::unique_ptr<SoundDevice> m_device;
    std::map<Name, Bus> m_buses;
    std::vector<std::shared_ptr<MixerVoice>> m_voices;
    /// Ended voices that nobody holds, for the next sounds, so that a footstep allocates nothing.
    std::vector<std::shared_ptr<MixerVoice>> m_spareVoices;
    RandomStream m_random;

    std::map<Name, std::string> m_paths;
    std::map<Name, Ref<Object>> m_loaded;
    std::vector<std::pair<Name, Ref<SoundGroup>>> m_addedGroups;
    std::set<Name> m_missing;

    Name m_playlistName;
    Ref<Playlist> m_playlist;
    std::size_t m_nextTrack = 0;
    std::shared_ptr<MixerVoice> m_track;
    float m_musicTarget = 1.0f;
    float m_musicFadeRate = 0.0f;
};

}
