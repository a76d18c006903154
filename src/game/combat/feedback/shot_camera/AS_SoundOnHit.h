#pragma once

#include "game/Common.h"

#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
}

namespace Velmorian {

/// Plays one of its clips on the audio source beside it when it starts, at a pitch that follows the time scale.
class AS_SoundOnHit final : public Component {
public:
    static void Describe(Type<AS_SoundOnHit>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Ref<AudioClip>> m_sounds;
    Ref<AudioSource> m_audioSource;
};

}
