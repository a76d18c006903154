#pragma once

#include "engine/object/Scenes.h"
#include "game/world/scenes/ILoadingOperation.h"

namespace Engine {
class Image;
}

namespace Velmorian {

class SceneLoaderTips final : public Asset {
public:
    static void Describe(Type<SceneLoaderTips>& type);

    /// Never the last of several; empty when there are none.
    std::string GetRandomTip() const;

private:
    std::vector<std::string> m_tips;
};

/// Carries out one scene change behind the loading screen, by way of an empty scene so that the old and the new one are
/// never in memory together. Its object outlives both loads and removes itself at the end.
class SceneLoader final : public Component {
public:
    static void Describe(Type<SceneLoader>& type);

    static SceneLoader& Create(const GameObject& loaderTemplate, std::string sceneName);
    /// Null for an empty scene name.
    std::shared_ptr<ILoadingOperation> Load();

private:
    void ShowLoadingScreen();
    void ShowProgress(float progress);
    Routine BeginAsync();
    void HandleSceneLoaded(const std::string& sceneName, LoadMode mode);
    Routine LoadTargetAsync();
    Routine AwaitPlayerAsync();
    void HandlePlayerInitialized();
    void Finish(bool success);

    Ref<GameObject> m_loadingScreenPrefab;  ///< its first text takes the tip
    std::string m_loadingScreenScene;
    std::string m_loadingBarPath;
    std::string m_fallbackScene;  ///< loaded when the change fails; may be empty
    float m_turnOffDelay = 2.5f;  ///< how long the loading screen stays once the player is ready
    Ref<SceneLoaderTips> m_loadingTips;

    std::string m_sceneName;
    std::shared_ptr<SceneLoadingOperation> m_loadingTask;
    Ref<GameObject> m_loadingScreen;
    Ref<Image> m_loadingBar;
};

}
