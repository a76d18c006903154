#pragma once

#include "game/core/persistence/SavePass.h"

#include <memory>

namespace Engine {
class Archive;
}

namespace Velmorian {

/// The base of the record that one component of a scene object keeps. ComponentRecords.h has them all.
struct ComponentStorage {
    virtual ~ComponentStorage() = default;

    SavePass savePass = SavePass::Passive;  ///< the pass in which the record was made

    /// A derived record lists its own members first.
    virtual void Members(Engine::Archive& archive);
};

/// A component whose state outlives a visit to its scene, when its object has a GameObjectSerializer.
class ISavableComponent {
public:
    virtual ~ISavableComponent() = default;

    /// Null when there is nothing to keep.
    virtual std::shared_ptr<ComponentStorage> Save(SavePass savePass) = 0;
    /// The record may come from a file: use dynamic_cast, and ignore one of another class.
    virtual void Load(const ComponentStorage& storage) = 0;
};

/// A new record that knows its pass.
template <class Record>
std::shared_ptr<Record> MakeStorage(SavePass savePass) {
    auto record = std::make_shared<Record>();
    record->savePass = savePass;
    return record;
}

}
