#pragma once

#include <memory>

#include "engine/Engine.h"

namespace Engine {

class AudioClip;

/// One playing of a sound group. It keeps time by the frame clock, so it behaves the same without a sound device.
class Voice {
public:
    virtual ~Voice() = default;

    /// Raised once, when the voice ends or is stopped; at volume 0 too.
    Event<> Finished;

    /// True from the play call, through any delay or pause, to the end.
    virtual bool IsPlaying() const = 0;
    virtual bool IsLooping() const = 0;
    virtual AudioClip& Clip() const = 0;
    virtual float Volume() const = 0;
    virtual float Pitch() const = 0;

    virtual void Stop() = 0;
    /// Fades to silence in unscaled seconds, then stops.
    virtual void FadeOut(float seconds = 0.3f) = 0;
};

struct PlayOptions {
    float volume = 1.0f;
    float pitch = 1.0f;
    float delay = 0.0f;  ///< Unscaled seconds.
    Name variation;      ///< A random one when empty.
};

/// Sound by name: groups of variations on buses, and playlists, all from content/sounds/.
/// An empty or unknown name is silent and gives none.
namespace Audio {

std::shared_ptr<Voice> Play(Name group, const PlayOptions& options = {});
std::shared_ptr<Voice> PlayAt(Name group, Vec3 position, const PlayOptions& options = {});
/// When the object goes, a loop stops and any other sound stays where it was.
std::shared_ptr<Voice> PlayFollowing(Name group, const GameObject& object, const PlayOptions& options = {});
/// Stops every voice of the group.
void StopGroup(Name group);
bool HasGroup(Name group);

/// Volumes are 0..1.
float BusVolume(Name bus);
void SetBusVolume(Name bus, float volume);
/// A sound started on a paused bus is heard once it resumes.
void PauseBus(Name bus);
void ResumeBus(Name bus);
bool IsBusPaused(Name bus);

/// Cross-fades to the playlist's first clip, unless it is playing already.
void ChangePlaylist(Name playlist);
void StopPlaylist();
/// Empty when none is playing.
Name CurrentPlaylist();
float PlaylistVolume();
/// Moves the playlist volume there in unscaled seconds.
void FadePlaylistTo(float volume, float seconds);

}

/// The ears. The one enabled last counts.
class AudioListener final : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

/// Plays clips at its object, outside of any group.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    AudioClip* Clip() const { return m_clip; }
    float Pitch() const { return m_pitch; }
    /// Also bends what is playing.
    void SetPitch(float pitch);

    /// Restarts the source's own clip.
    void Play();
    /// Plays over whatever else is playing.
    void PlayOneShot(AudioClip* clip, float volume = 1.0f);
    void Stop();
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<AudioClip> m_clip;
    Name m_bus = "SFX";
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    float m_range = 30.0f;  ///< Metres at which it falls silent; 0 for a sound without a place.
    bool m_loop = false;
    bool m_playOnEnable = false;
    std::vector<std::shared_ptr<Voice>> m_voices;
};

}
