#pragma once

#include "game/world/saving/GameObjectSerializer.h"

namespace Velmorian {

/// On the root of a template whose copies are stored with their scene, such as a loot bag. The template must be listed
/// under its resource id in a ResourceCollection, and the ids of the serializers inside it must differ.
class RuntimeDataCollector final : public Component {
public:
    static void Describe(Type<RuntimeDataCollector>& type);

    const std::string& ResourceID() const { return m_resourceID; }

    std::shared_ptr<RuntimeStorage> Collect(SavePass savePass) const;
    void Restore(const RuntimeStorage& saveData);

private:
    SerializerList Serializers() const;

    std::string m_resourceID;
};

}
