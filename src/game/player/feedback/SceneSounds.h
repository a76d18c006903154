#pragma once

#include "game/Common.h"

#include <memory>
#include <vector>

namespace Engine {
class Voice;
}

namespace Velmorian {

/// Changes to one of the combat playlists when the hero's fight begins, and back when it ends.
class CombatMusic final : public Component {
public:
    static void Describe(Type<CombatMusic>& type);

private:
    void OnStart() override;

    void OnCombatStarted();
    void OnCombatEnded();

    std::vector<Name> m_combatPlaylistNames;
    Name m_explorationPlaylistName;
};

/// A sound that follows its object, started and stopped by wired events.
class PlayCombatSoundAction final : public Component {
public:
    static void Describe(Type<PlayCombatSoundAction>& type);

    /// Stops the earlier one first, which nothing could stop afterwards.
    void Play();
    /// A loop ends at once; any other sound fades.
    void Stop();

private:
    Name m_soundName;
    float m_fadeOutTime = 0.25f;
    std::shared_ptr<Voice> m_soundResult;
};

/// Makes one copy of each template of extra sound groups, for the life of its scene.
class DynamicSoundGroupManager final : public Component {
public:
    static void Describe(Type<DynamicSoundGroupManager>& type);

private:
    void OnCreate() override;

    std::vector<Ref<GameObject>> m_dynamicSoundGroups;
};

}
