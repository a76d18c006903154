#pragma once

#include "game/world/scenes/ILoadingOperation.h"

namespace Velmorian {

/// Every change of scene goes through here. It lives in the first scene and stays for the run.
class SceneManager final : public Component, public Singleton<SceneManager> {
public:
    static void Describe(Type<SceneManager>& type);

    /// Changes scene behind the loading screen. An empty name gives null; that and a scene which does not exist end in
    /// the fallback scene.
    static std::shared_ptr<ILoadingOperation> LoadSceneAsync(const std::string& sceneName);
    /// LoadSceneAsync for a player who walks on: the old scene's state is kept in the session, and the player arrives
    /// at the named spawn point.
    static std::shared_ptr<ILoadingOperation> Travel(const std::string& sceneName, const std::string& spawnLocation);
    /// Changes scene at the end of this frame, without a loading screen.
    static void LoadScene(const std::string& sceneName);

    /// From the request of an asynchronous change until the loading screen goes.
    static bool IsChangingScene();
    static const std::string& ActiveSceneName();

private:
    void OnCreate() override;

    Ref<GameObject> m_sceneLoaderPrefab;
    bool m_dontDestroyOnLoad = false;

    std::shared_ptr<ILoadingOperation> m_latestChange;
};

}
