/*
 * Gathers the savable state of scene objects into records and puts it back. A GameObjectSerializer
 * handles the pose and components of its own object, and SerializerList runs the registered
 * serializers over a store keyed by their ids. Save and Load share one filter, so a skipped class
 * is left out both ways.
 */
#include "game/world/saving/GameObjectSerializer.h"

#include "game/world/saving/TransformSerializer.h"

#include <algorithm>

namespace Velmorian {

void GameObjectSerializer::Describe(Type<GameObjectSerializer>& type) {
    type.Base<UniqueID>();
    type.Field("keepTransform", &GameObjectSerializer::m_keepTransform);
    type.Field("skipped", &GameObjectSerializer::m_skipped);
}

template <class Visit>
void GameObjectSerializer::ForEachKept(Visit visit) const {
    Owner().ForEachComponent([&](Component& component) {
        auto* savable = dynamic_cast<ISavableComponent*>(&component);
        // The class name is matched against the skipped list and is also the record's key, so a
        // record stored under one class name is not found under another.
        if (savable && std::ranges::count(m_skipped, component.ClassName()) == 0)
            visit(component.ClassName(), *savable);
    });
}

std::shared_ptr<GameObjectStorage> GameObjectSerializer::Save(SavePass savePass) const {
    auto storage = std::make_shared<GameObjectStorage>();
    if (m_keepTransform) storage->Set(TransformSerializer::KEY, TransformSerializer::Save(Owner(), savePass));
    ForEachKept([&](std::string_view key, ISavableComponent& component) {
        // A component that returns null gets no entry, and Load then leaves it as it is.
        if (auto record = component.Save(savePass)) storage->Set(key, std::move(record));
    });
    return storage;
}

void GameObjectSerializer::Load(const GameObjectStorage& saveData) {
    // The pose is restored before the components, so they load with the object already in place. A
    // stored pose is ignored when keepTransform is off.
    if (const ComponentStorage* pose = saveData.Get(TransformSerializer::KEY); pose && m_keepTransform)
        TransformSerializer::Load(Owner(), *pose);
    ForEachKept([&](std::string_view key, ISavableComponent& component) {
        if (const ComponentStorage* record = saveData.Get(key)) component.Load(*record);
    });
}

bool SerializerList::Register(GameObjectSerializer& serializer) {
    // Ids must be unique, since Collect stores by id. The first serializer keeps the id, and a
    // later one is refused with false.
    if (GetByID(serializer.ID())) return false;
    m_serializers.emplace_back(serializer);
    return true;
}

GameObjectSerializer* SerializerList::GetByID(std::string_view id) const {
    // Null entries are passed over, so they do not block their former id from being registered
    // again.
    for (GameObjectSerializer* serializer : m_serializers)
        if (serializer && serializer->ID() == id) return serializer;
    return nullptr;
}

void SerializerList::Collect(KeyedStorage<GameObjectStorage>& storage, SavePass savePass) const {
    for (const GameObjectSerializer* serializer : m_serializers) {
        if (!serializer) continue;
        // An object with nothing to store is left out, and Restore then does not touch it.
        if (auto saveData = serializer->Save(savePass); !saveData->IsEmpty())
            storage.Set(serializer->ID(), std::move(saveData));
    }
}

void SerializerList::Restore(const KeyedStorage<GameObjectStorage>& storage) const {
    for (GameObjectSerializer* serializer : m_serializers) {
        const GameObjectStorage* saveData = serializer ? storage.Get(serializer->ID()) : nullptr;
        if (saveData) serializer->Load(*saveData);
    }
}

}
