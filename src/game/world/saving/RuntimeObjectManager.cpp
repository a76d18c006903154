#include "game/world/saving/RuntimeObjectManager.h"

#include "game/world/saving/SaveSystem.h"
#include "game/world/saving/SceneDataCollector.h"

namespace Velmorian {

void RuntimeObjectManager::Describe(Type<RuntimeObjectManager>& type) {
    type.Field("collector", &RuntimeObjectManager::m_collector);
}

void RuntimeObjectManager::OnCreate() {
    SaveSystem::Register(*this);
}

void RuntimeObjectManager::OnDestroy() {
    SaveSystem::Unregister(*this);
}

GameObject& RuntimeObjectManager::InstantiateRuntimeObject(const GameObject& original, Vec3 position, Quat rotation) {
    return m_collector ? m_collector->InstantiateRuntimeObject(original, position, rotation)
                       : Instantiate(original, position, rotation);
}

}
