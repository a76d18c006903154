/*
 * Static entry points for changing scene, which tell the dialogue system before the old scene
 * goes. Asynchronous changes get a new SceneLoader each, and the singleton keeps the latest
 * operation so that IsChangingScene can ask it.
 */
#include "game/world/scenes/SceneManager.h"

#include "engine/dialogue/Dialogue.h"
#include "engine/object/Scenes.h"
#include "game/world/saving/SaveSystem.h"
#include "game/world/scenes/SceneLoader.h"

namespace Velmorian {

void SceneManager::Describe(Type<SceneManager>& type) {
    type.Field("sceneLoaderPrefab", &SceneManager::m_sceneLoaderPrefab);
    type.Field("dontDestroyOnLoad", &SceneManager::m_dontDestroyOnLoad);
}

void SceneManager::OnCreate() {
    if (ClaimInstance() && m_dontDestroyOnLoad) Owner().KeepAcrossScenes();
}

std::shared_ptr<ILoadingOperation> SceneManager::LoadSceneAsync(const std::string& sceneName) {
    SceneManager& self = Required();
    SceneLoader& loader = SceneLoader::Create(*self.m_sceneLoaderPrefab, sceneName);
    Dialogue::LevelWillUnload()();
    return self.m_latestChange = loader.Load();
}

std::shared_ptr<ILoadingOperation> SceneManager::Travel(const std::string& sceneName,
                                                        const std::string& spawnLocation) {
    // Stored before the change begins, for TakeDesiredSpawnLocation to pick up in the new scene.
    if (DataStorage* state = SaveSystem::TempState()) state->Set(SaveKeys::DESIRED_SPAWN_LOCATION, spawnLocation);
    auto change = LoadSceneAsync(sceneName);
    // Adding the handler after the call is early enough, because the loader waits a frame before
    // it raises AboutToStart.
    if (change) change->AboutToStart.Add(Instance(), [] { SaveSystem::PreserveData(); });
    return change;
}

void SceneManager::LoadScene(const std::string& sceneName) {
    Dialogue::LevelWillUnload()();
    Scenes::Load(sceneName);
}

bool SceneManager::IsChangingScene() {
    // The operation is kept after it ends, so its presence alone does not mean that a change is
    // running.
    return Exists() && Instance()->m_latestChange && Instance()->m_latestChange->IsRunning();
}

const std::string& SceneManager::ActiveSceneName() {
    return Scenes::ActiveName();
}

}
