/*
 * Both components pass a stored scene name to SceneManager, one as it starts and the other on a
 * message.
 */
#include "game/world/scenes/SceneLoadTriggers.h"

#include "game/world/scenes/SceneManager.h"

namespace Velmorian {

void SceneAutoLoaderHook::Describe(Type<SceneAutoLoaderHook>& type) {
    type.Field("sceneToLoad", &SceneAutoLoaderHook::m_sceneToLoad);
    type.Field("showLoadingScreen", &SceneAutoLoaderHook::m_showLoadingScreen);
}

void SceneAutoLoaderHook::OnStart() {
    // Stops an unset name here; LoadSceneAsync would treat it as a failed change and end in the
    // fallback scene.
    if (m_sceneToLoad.empty()) return;
    if (m_showLoadingScreen)
        SceneManager::LoadSceneAsync(m_sceneToLoad);
    else
        SceneManager::LoadScene(m_sceneToLoad);
}

void LoadSceneAction::Describe(Type<LoadSceneAction>& type) {
    type.Field("sceneName", &LoadSceneAction::m_sceneName);
    type.Message("LoadScene", &LoadSceneAction::LoadScene);
    type.Message("LoadSceneOther", &LoadSceneAction::LoadSceneOther);
}

void LoadSceneAction::LoadSceneOther(const std::string& sceneName) {
    SceneManager::LoadSceneAsync(sceneName);
}

}
