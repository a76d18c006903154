/*
 * Loads a small scene when a collider that counts enters a trigger, and unloads it some time after
 * the exit. The streamer requests the scene by name; once that scene starts, its ColliderScene
 * reports to the manager, which finds the streamer with the same name and gives it the scene's
 * root. So m_loaded is set at the request, but m_sceneGameObject only at the report. Both sides
 * find the manager by its tag.
 */
#include "game/world/scenes/ColliderStreamer.h"

#include "engine/object/Scenes.h"
#include "engine/physics/Collider.h"

#include "game/world/scenes/WorldMover.h"

namespace Velmorian {
namespace {

ColliderStreamerManager* FindManager() {
    GameObject* object = Scenes::FindWithTag(ColliderStreamerManager::TAG);
    return object ? object->GetComponent<ColliderStreamerManager>() : nullptr;
}

}

void ColliderStreamerManager::Describe(Type<ColliderStreamerManager>& type) {
    type.Field("player", &ColliderStreamerManager::m_player);
    type.Field("spawnedPlayer", &ColliderStreamerManager::m_spawnedPlayer);
    type.Field("playerTag", &ColliderStreamerManager::m_playerTag);
}

void ColliderStreamerManager::OnUpdate() {
    // A spawned player may not exist yet when the manager does, so the search is repeated each
    // frame until it finds one.
    if (m_spawnedPlayer && !m_player) m_player = Scenes::FindWithTag(m_playerTag);
}

void ColliderStreamerManager::AddColliderScene(ColliderScene& scene) {
    for (const Ref<ColliderStreamer>& streamer : m_colliderStreamers)
        if (streamer && streamer->SceneName() == scene.SceneName()) {
            streamer->SetSceneGameObject(scene.Owner());
            return;
        }
}

void ColliderStreamer::Describe(Type<ColliderStreamer>& type) {
    type.Field("sceneName", &ColliderStreamer::m_sceneName);
    type.Field("playerOnlyActivate", &ColliderStreamer::m_playerOnlyActivate);
    type.Field("unloadTimer", &ColliderStreamer::m_unloadTimer);
}

void ColliderStreamer::OnStart() {
    m_colliderStreamerManager = FindManager();
    if (m_colliderStreamerManager) m_colliderStreamerManager->AddColliderStreamer(*this);
    if (WorldMover* mover = WorldMover::GetInstance()) mover->AddAuthoredObjectToMove(Owner());
}

bool ColliderStreamer::Counts(const Collider& other) const {
    if (!m_playerOnlyActivate) return true;
    // With m_playerOnlyActivate set, nothing counts while the manager or the player is missing.
    // Colliders on the player's child objects count like his own.
    const GameObject* player = m_colliderStreamerManager ? m_colliderStreamerManager->Player() : nullptr;
    return player && (&other.Owner() == player || other.Owner().IsDescendantOf(*player));
}

void ColliderStreamer::OnTriggerEnter(Collider& other) {
    if (m_loaded || !Counts(other)) return;
    // Set at the request rather than at the end of the load, so that a second collider entering
    // meanwhile does not load the scene twice.
    m_loaded = true;
    if (!Scenes::LoadAsync(m_sceneName, LoadMode::Additive)) Log::Error(this, "There is no scene \"{}\"", m_sceneName);
}

void ColliderStreamer::OnTriggerExit(Collider& other) {
    if (!Counts(other) || !m_sceneGameObject) return;
    m_loaded = false;
    // The scene that goes is the one loaded now, even if the player comes back and another is loaded meanwhile.
    StartRoutine(UnloadLaterAsync(std::exchange(m_sceneGameObject, nullptr)));
}

Routine ColliderStreamer::UnloadLaterAsync(Ref<GameObject> root) {
    co_await Seconds(m_unloadTimer);
    if (root) Scenes::Unload(*root);
}

void ColliderStreamer::SetSceneGameObject(GameObject& root) {
    m_sceneGameObject = &root;
    root.SetPosition(Owner().Position());
}

void ColliderScene::Describe(Type<ColliderScene>& type) {
    type.Field("sceneName", &ColliderScene::m_sceneName);
}

void ColliderScene::OnStart() {
    // The manager comes first, so a matched root already stands at its streamer when the mover
    // receives it.
    if (ColliderStreamerManager* manager = FindManager()) manager->AddColliderScene(*this);
    if (WorldMover* mover = WorldMover::GetInstance()) mover->AddObjectToMove(Owner());
}

}
