#pragma once

#include "game/Common.h"
#include "game/core/persistence/ISavableComponent.h"

namespace Velmorian {

/// Saves an object's local pose, which has no component of its own to do so.
class TransformSerializer {
public:
    /// Stands for the component's class name in a GameObjectStorage.
    static constexpr std::string_view KEY = "Engine.Transform";

    static std::shared_ptr<ComponentStorage> Save(const GameObject& object, SavePass savePass);
    /// Ignores a record of another class.
    static void Load(GameObject& object, const ComponentStorage& storage);
};

}
