#pragma once

#include "game/world/scenes/ILoadingOperation.h"

namespace Velmorian {

class SaveGame;

/// The scene change that loads a save. It holds on to the header, which the save list may drop meanwhile.
class SaveGameLoadingOperation final : public SceneLoadingOperation {
public:
    explicit SaveGameLoadingOperation(std::shared_ptr<const SaveGame> saveGame) : m_saveGame(std::move(saveGame)) {}

    const SaveGame& GetSaveGame() const { return *m_saveGame; }

private:
    std::shared_ptr<const SaveGame> m_saveGame;
};

/// Opens the scene of a save and relays the events of that change. For a streamed world it finishes only once the
/// player has been spawned. Its object lives as long as the operation runs.
class SaveGameLoader final : public Component {
public:
    /// Null when the scene manager refuses the save's scene name.
    static std::shared_ptr<SaveGameLoadingOperation> Load(std::shared_ptr<const SaveGame> saveGame);

private:
    void HandleSceneChangeFinished(ILoadingOperation& change);
    void Finish(bool success);

    std::shared_ptr<SaveGameLoadingOperation> m_loadingTask;
};

}
