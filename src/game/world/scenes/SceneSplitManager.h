#pragma once

#include "game/Common.h"

namespace Velmorian {

/// On the root of every tile scene of a streamed world: hands the tile to the streamer whose grid lists it, and tells
/// of the tile's loading and unloading.
class SceneSplitManager final : public Component {
public:
    static void Describe(Type<SceneSplitManager>& type);

    /// After the streamer has placed the tile.
    Event<> Loaded;
    /// Before the tile's scene goes.
    Event<> WillBeUnloaded;

    const std::string& SceneName() const { return m_sceneName; }

private:
    void OnCreate() override;
    void OnSplitSceneLoaded() { Loaded(); }
    void OnSplitSceneWillBeUnloaded() { WillBeUnloaded(); }

    std::string m_sceneName;
};

/// Inside a tile: passes the tile's loading and unloading on to the components of its own object, as the messages
/// "OnSplitSceneLoaded" and "OnSplitSceneWillBeUnloaded".
class StreamingEventHandler final : public Component {
public:
    static void Describe(Type<StreamingEventHandler>& type);

private:
    void OnCreate() override;

    Ref<SceneSplitManager> m_sceneSplitManager;
};

}
