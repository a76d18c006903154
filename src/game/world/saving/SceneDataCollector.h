#pragma once

#include "game/world/saving/GameObjectSerializer.h"
#include "game/world/saving/ISaveDataCollector.h"

namespace Velmorian {

class ResourceCollection;
class RuntimeDataCollector;

/// One per scene: keeps the state of the scene's serializers and run-time objects in the session, under its own id,
/// which must be unique across the game. It takes that state back when the scene starts.
class SceneDataCollector : public UniqueID, public ISaveDataCollector {
public:
    static void Describe(Type<SceneDataCollector>& type);

    void Collect(SaveState& saveState, SavePass savePass) override;
    /// Removes the scene's entry from the state: from now on the live objects are the truth.
    void Restore(SaveState& saveState) override;

    /// A copy of the template under this object. It is kept with the scene when it has a RuntimeDataCollector.
    GameObject& InstantiateRuntimeObject(const GameObject& original, Vec3 position, Quat rotation);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Recreate(const RuntimeObjectSaveData& saveData);

    /// The templates of this scene's run-time objects; when set, the global ones are not searched.
    Ref<ResourceCollection> m_localResources;

    SerializerList m_serializers;
    std::vector<Ref<RuntimeDataCollector>> m_runtimeObjects;
};

/// The collector of one tile of a streamed world. Give it the name of the tile as its id.
class StreamingDataCollector final : public SceneDataCollector {
public:
    static void Describe(Type<StreamingDataCollector>& type);

private:
    void OnSplitSceneWillBeUnloaded();
};

}
