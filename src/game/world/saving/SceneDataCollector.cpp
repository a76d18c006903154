/*
 * Moves one scene's state between its live objects and a SaveState. Creation registers the
 * collector and finds the scene's serializers, so both are in place when the start restores the
 * stored state. Later passes build a new SceneStorage each time.
 */
#include "game/world/saving/SceneDataCollector.h"

#include "game/core/resources/ResourceCollection.h"
#include "game/world/saving/SaveState.h"
#include "game/world/saving/SaveSystem.h"
#include "game/world/saving/SceneMembers.h"

namespace Velmorian {

void SceneDataCollector::Describe(Type<SceneDataCollector>& type) {
    type.Base<UniqueID>();
    type.CreationOrder(COLLECTOR_ORDER);
    type.Field("localResources", &SceneDataCollector::m_localResources);
}

void SceneDataCollector::OnCreate() {
    SaveSystem::Register(*this);
    for (GameObjectSerializer* serializer : SceneMembers<GameObjectSerializer>(Owner()))
        m_serializers.Register(*serializer);
}

void SceneDataCollector::OnStart() {
    SaveSystem::RestoreData(*this);
}

// SaveSystem holds a plain pointer to this collector, which would dangle without the call to
// Unregister().
void SceneDataCollector::OnDestroy() {
    UniqueID::OnDestroy();
    SaveSystem::Unregister(*this);
}

void SceneDataCollector::Collect(SaveState& saveState, SavePass savePass) {
    auto storage = std::make_shared<SceneStorage>();
    m_serializers.Collect(*storage, savePass);
    // Run-time objects that are gone leave null references, which must be removed before the loop
    // dereferences each entry.
    std::erase(m_runtimeObjects, nullptr);
    for (const RuntimeDataCollector* object : m_runtimeObjects)
        storage->StoreRuntimeObject({object->ResourceID(), object->Collect(savePass)});
    // Restore() has already removed the entry of the last visit, so an empty result can be
    // skipped.
    if (!storage->IsEmpty()) saveState.SetSceneData(ID(), std::move(storage));
}

void SceneDataCollector::Restore(SaveState& saveState) {
    const std::shared_ptr<SceneStorage> storage = saveState.GetSceneData(ID());
    if (!storage) return;
    m_serializers.Restore(*storage);
    for (const RuntimeObjectSaveData& saveData : storage->RuntimeObjects()) Recreate(saveData);
    // Discarded last; the local shared pointer keeps the storage alive throughout.
    saveState.DiscardSceneData(ID());
}

GameObject& SceneDataCollector::InstantiateRuntimeObject(const GameObject& original, Vec3 position, Quat rotation) {
    GameObject& copy = Instantiate(original, position, rotation, &Owner());
    if (auto* collector = copy.GetComponent<RuntimeDataCollector>()) m_runtimeObjects.emplace_back(collector);
    return copy;
}

// Skips an object whose template is not found. Copying through InstantiateRuntimeObject() tracks
// the object again for the next pass. The template's position is only a start, before the
// collector restores its data.
void SceneDataCollector::Recreate(const RuntimeObjectSaveData& saveData) {
    ResourceCollection* resources = m_localResources ? m_localResources.Get() : SaveSystem::GlobalResources();
    const GameObject* original = resources ? resources->GetResource<GameObject>(saveData.resourceID) : nullptr;
    if (!original) return;
    GameObject& copy = InstantiateRuntimeObject(*original, original->Position(), original->Rotation());
    auto* collector = copy.GetComponent<RuntimeDataCollector>();
    if (collector && saveData.storage) collector->Restore(*saveData.storage);
}

void StreamingDataCollector::Describe(Type<StreamingDataCollector>& type) {
    type.Base<SceneDataCollector>();
    type.Message("OnSplitSceneWillBeUnloaded", &StreamingDataCollector::OnSplitSceneWillBeUnloaded);
}

// Hands over the tile's state while its objects still exist.
void StreamingDataCollector::OnSplitSceneWillBeUnloaded() {
    SaveSystem::PreserveData(*this);
}

}
