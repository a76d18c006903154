/*
 * Gathers the serializers under its object anew for every call and lets that list fill or apply
 * one RuntimeStorage, so Collect and Restore see the children as they are at that moment.
 */
#include "game/world/saving/RuntimeDataCollector.h"

namespace Velmorian {

void RuntimeDataCollector::Describe(Type<RuntimeDataCollector>& type) {
    type.Field("resourceID", &RuntimeDataCollector::m_resourceID);
}

SerializerList RuntimeDataCollector::Serializers() const {
    SerializerList serializers;
    // Inactive children are included, or whatever is switched off would be left out of both saving
    // and restoring.
    for (auto* serializer : Owner().GetComponentsInChildren<GameObjectSerializer>(Inactive::Include))
        serializers.Register(*serializer);
    return serializers;
}

std::shared_ptr<RuntimeStorage> RuntimeDataCollector::Collect(SavePass savePass) const {
    auto storage = std::make_shared<RuntimeStorage>();
    Serializers().Collect(*storage, savePass);
    return storage;
}

void RuntimeDataCollector::Restore(const RuntimeStorage& saveData) {
    Serializers().Restore(saveData);
}

}
