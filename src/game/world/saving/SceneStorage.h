#pragma once

#include "game/core/persistence/ISavableComponent.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmorian {

/// Records by name: what the storage of an object, of a run-time object and of a scene have in common.
template <class Record>
class KeyedStorage {
public:
    bool IsEmpty() const { return m_storage.empty(); }

    /// Replaces an earlier record.
    void Set(std::string_view key, std::shared_ptr<Record> record) { m_storage[std::string(key)] = std::move(record); }

    const Record* Get(std::string_view key) const {
        const auto found = m_storage.find(key);
        return found == m_storage.end() ? nullptr : found->second.get();
    }

protected:
    std::map<std::string, std::shared_ptr<Record>, std::less<>> m_storage;
};

/// The records of one object, by the class name of each component.
class GameObjectStorage : public KeyedStorage<ComponentStorage> {
public:
    void Members(Engine::Archive& archive);
};

/// The objects inside one run-time object, by the id of each serializer.
class RuntimeStorage : public KeyedStorage<GameObjectStorage> {
public:
    void Members(Engine::Archive& archive);
};

/// An object that was made while the game ran, and how to make it again.
struct RuntimeObjectSaveData {
    std::string resourceID;
    std::shared_ptr<RuntimeStorage> storage;

    void Members(Engine::Archive& archive);
};

/// One scene: its objects by the id of each serializer, and its run-time objects in the order they were made.
class SceneStorage : public KeyedStorage<GameObjectStorage> {
public:
    bool IsEmpty() const { return m_storage.empty() && m_runtimeObjects.empty(); }

    void StoreRuntimeObject(RuntimeObjectSaveData saveData) { m_runtimeObjects.push_back(std::move(saveData)); }
    const std::vector<RuntimeObjectSaveData>& RuntimeObjects() const { return m_runtimeObjects; }

    void Members(Engine::Archive& archive);

private:
    std::vector<RuntimeObjectSaveData> m_runtimeObjects;
};

}
