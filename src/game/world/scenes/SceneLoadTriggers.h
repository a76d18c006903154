#pragma once

#include "game/Common.h"

/// Components through which content changes the scene.
namespace Velmorian {

/// Loads a scene when it starts, if it names one.
class SceneAutoLoaderHook final : public Component {
public:
    static void Describe(Type<SceneAutoLoaderHook>& type);

private:
    void OnStart() override;

    std::string m_sceneToLoad;
    bool m_showLoadingScreen = true;
};

/// Loads a scene behind the loading screen when a button calls "LoadScene", or "LoadSceneOther" with a name.
class LoadSceneAction : public Component {
public:
    static void Describe(Type<LoadSceneAction>& type);

    void LoadScene() { LoadSceneOther(m_sceneName); }
    void LoadSceneOther(const std::string& sceneName);

private:
    std::string m_sceneName;
};

class LoadSceneOnStart final : public LoadSceneAction {
    void OnStart() override { LoadScene(); }
};

}
