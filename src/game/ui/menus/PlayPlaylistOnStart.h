#pragma once

#include "engine/audio/Audio.h"
#include "game/Common.h"

namespace Velmorian {

/// The music of a scene that has no CombatMusic to choose it.
class PlayPlaylistOnStart final : public Component {
public:
    static void Describe(Type<PlayPlaylistOnStart>& type) { type.Field("playlist", &PlayPlaylistOnStart::m_playlist); }

private:
    void OnStart() override { Audio::ChangePlaylist(m_playlist); }

    Name m_playlist;
};

}
