#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace Engine {

/// What one sound name plays. An entry of any bundle in content/sounds/ is known by its own name.
class SoundGroup final : public Asset {
public:
    struct Variation {
        static void Describe(Type<Variation>& type);

        Name name;
        Ref<AudioClip> clip;
    };

    static void Describe(Type<SoundGroup>& type);

    std::vector<Variation> variations;
    Name bus = "SFX";
    float volume = 1.0f;
    float pitchSpread = 0.06f;  ///< Each playing is higher or lower by up to this share.
    float range = 30.0f;        ///< Metres at which it falls silent.
    bool loop = false;
    int maxVoices = 4;  ///< A further one takes the place of the oldest.
};

/// Music: clips that follow one another and start over.
class Playlist final : public Asset {
public:
    static void Describe(Type<Playlist>& type);

    std::vector<Ref<AudioClip>> clips;
    float volume = 1.0f;
    float crossFade = 1.5f;  ///< Seconds in which it takes over from another playlist.
};

/// Adds sound groups for as long as its object lives.
class SoundBank final : public Component {
public:
    static void Describe(Type<SoundBank>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::map<Name, Ref<SoundGroup>> m_groups;
};

}
