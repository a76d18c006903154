#pragma once

#include "game/world/saving/SceneStorage.h"
#include "game/world/saving/UniqueID.h"

namespace Velmorian {

/// Makes its object keep its state: that of every ISavableComponent on it and, when asked, its local pose.
/// The scene's collector finds it, or the RuntimeDataCollector of the run-time object that it is part of.
class GameObjectSerializer final : public UniqueID {
public:
    static void Describe(Type<GameObjectSerializer>& type);

    /// Never null, but possibly empty.
    std::shared_ptr<GameObjectStorage> Save(SavePass savePass) const;
    /// Components without a record stay as they are.
    void Load(const GameObjectStorage& saveData);

private:
    template <class Visit>
    void ForEachKept(Visit visit) const;

    bool m_keepTransform = false;
    std::vector<std::string> m_skipped;  ///< the class names of savable components that are not kept
};

/// The serializers of one collector, in order. It refuses a second one with the same id.
class SerializerList {
public:
    bool Register(GameObjectSerializer& serializer);
    GameObjectSerializer* GetByID(std::string_view id) const;

    /// Objects that have nothing to keep get no entry.
    void Collect(KeyedStorage<GameObjectStorage>& storage, SavePass savePass) const;
    void Restore(const KeyedStorage<GameObjectStorage>& storage) const;

private:
    std::vector<Ref<GameObjectSerializer>> m_serializers;
};

}
