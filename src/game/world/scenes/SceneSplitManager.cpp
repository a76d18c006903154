/*
 * Links a tile scene to its streamer. The tile's root offers itself on creation; the streamer
 * answers with messages, which the root turns into events and each StreamingEventHandler turns
 * back into messages on its own object.
 */
#include "game/world/scenes/SceneSplitManager.h"

#include "engine/object/Scenes.h"
#include "engine/physics/Collider.h"

#include "game/world/scenes/Streamer.h"

namespace Velmorian {

void SceneSplitManager::Describe(Type<SceneSplitManager>& type) {
    // After the handlers inside the tile, which must listen before the tile is announced.
    type.CreationOrder(200);
    type.Field("sceneName", &SceneSplitManager::m_sceneName);
    type.Message("OnSplitSceneLoaded", &SceneSplitManager::OnSplitSceneLoaded);
    type.Message("OnSplitSceneWillBeUnloaded", &SceneSplitManager::OnSplitSceneWillBeUnloaded);
}

void SceneSplitManager::OnCreate() {
    // The first streamer to return true ends the search. That means its grid lists the tile, not
    // that the tile stays: an unwanted copy is accepted and unloaded at once.
    for (GameObject* object : Scenes::FindAllWithTag(Streamer::TAG))
        if (auto* streamer = object->GetComponent<Streamer>();
            streamer && streamer->RegisterSplitScene(m_sceneName, Owner()))
            return;
}

void StreamingEventHandler::Describe(Type<StreamingEventHandler>& type) {
    type.Field("sceneSplitManager", &StreamingEventHandler::m_sceneSplitManager);
}

void StreamingEventHandler::OnCreate() {
    if (!m_sceneSplitManager) m_sceneSplitManager = Owner().Root().GetComponent<SceneSplitManager>();
    if (!m_sceneSplitManager) return;
    m_sceneSplitManager->Loaded.Add(this, [this] { Owner().SendMessage("OnSplitSceneLoaded"); });
    m_sceneSplitManager->WillBeUnloaded.Add(this, [this] { Owner().SendMessage("OnSplitSceneWillBeUnloaded"); });
}

}
