/*
 * Starts a scene change for a save and passes its events on to an operation that carries the
 * header. Subscribing after the request is in time, because nothing is raised in that frame.
 */
#include "game/world/scenes/SaveGameLoader.h"

#include "game/world/saving/SaveGame.h"
#include "game/world/scenes/SceneManager.h"
#include "game/world/scenes/StreamingPlayerSpawner.h"

namespace Velmorian {

std::shared_ptr<SaveGameLoadingOperation> SaveGameLoader::Load(std::shared_ptr<const SaveGame> saveGame) {
    const auto change = SceneManager::LoadSceneAsync(saveGame->SceneName());
    // Leaving before the object is created means that a refusal has nothing to tidy up.
    if (!change) return nullptr;

    GameObject& object = GameObject::Create("SaveGameLoader");
    // The old scene goes before Started is raised, and the loader has to outlive it to relay the
    // rest.
    object.KeepAcrossScenes();
    auto* loader = &object.AddComponent<SaveGameLoader>();
    loader->m_loadingTask = std::make_shared<SaveGameLoadingOperation>(std::move(saveGame));
    change->AboutToStart.Add(loader, [loader] { loader->m_loadingTask->OnAboutToStart(); });
    change->Started.Add(loader, [loader] { loader->m_loadingTask->OnStart(); });
    change->Finished.Add(loader, &SaveGameLoader::HandleSceneChangeFinished);
    return loader->m_loadingTask;
}

void SaveGameLoader::HandleSceneChangeFinished(ILoadingOperation& change) {
    // A header that calls its scene streamed is not believed without a spawner, or the load would never end.
    StreamingPlayerSpawner* spawner = StreamingPlayerSpawner::Instance();
    if (change.Success() && m_loadingTask->GetSaveGame().StreamingScene() && spawner)
        spawner->Spawned.Add(this, [this] { Finish(true); });
    else
        Finish(change.Success());
}

void SaveGameLoader::Finish(bool success) {
    m_loadingTask->OnFinish(success);
    Destroy(Owner());
}

}
