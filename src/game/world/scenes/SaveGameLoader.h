#pragma once

#include "game/world/scenes/ILoadingOperation.h"

namespace Velmorian {

class SaveGame;

/// Opens the scene of a save and relays the events of that change. For a streamed world it finishes only once the
/// player has been spawned. Its object lives as long as the operation runs.
class SaveGameLoader final : public Component {
public:
    /// Null when the scene manager refuses the save's scene name.
    static std::shared_ptr<ILoadingOperation> Load(const SaveGame& saveGame);

private:
    void HandleSceneChangeFinished(ILoadingOperation& change);
    void Finish(bool success);

    std::shared_ptr<SceneLoadingOperation> m_loadingTask = std::make_shared<SceneLoadingOperation>();
    bool m_isStreamingScene = false;
};

}
