/*
 * Routes objects made while the game runs to the SceneDataCollector that is to keep them, and is
 * known to SaveSystem from OnCreate to OnDestroy.
 */
#include "game/world/saving/RuntimeObjectManager.h"

#include "game/world/saving/SaveSystem.h"
#include "game/world/saving/SceneDataCollector.h"
#include "game/world/scenes/Streamer.h"

namespace Velmorian {

void RuntimeObjectManager::Describe(Type<RuntimeObjectManager>& type) {
    type.Field("collector", &RuntimeObjectManager::m_collector);
    type.Field("majorStreamer", &RuntimeObjectManager::m_majorStreamer);
}

void RuntimeObjectManager::OnCreate() {
    SaveSystem::Register(*this);
}

void RuntimeObjectManager::OnDestroy() {
    SaveSystem::Unregister(*this);
}

GameObject& RuntimeObjectManager::InstantiateRuntimeObject(const GameObject& original, Vec3 position, Quat rotation) {
    SceneDataCollector* collector = m_collector.Get();
    if (m_majorStreamer) {
        const SceneSplit* tile = m_majorStreamer->GetSceneSplitAtPosition(position);
        // With a streamer set, the tile alone decides: if there is no tile at the position, or its
        // scene object is absent, the result is null and m_collector is not used as a fallback.
        collector = tile && tile->sceneGo ? tile->sceneGo->GetComponent<SceneDataCollector>() : nullptr;
    }
    return collector ? collector->InstantiateRuntimeObject(original, position, rotation)
                     : Instantiate(original, position, rotation);
}

}
