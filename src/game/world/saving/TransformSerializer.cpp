/*
 * Copies an object's pose relative to its parent into a new record, and sets position, rotation
 * and scale back in one call. Load receives only the base type, so it checks the record's class
 * first.
 */
#include "game/world/saving/TransformSerializer.h"

#include "game/world/saving/ComponentRecords.h"

namespace Velmorian {

std::shared_ptr<ComponentStorage> TransformSerializer::Save(const GameObject& object, SavePass savePass) {
    auto record = MakeStorage<TransformSaveData>(savePass);
    record->localPosition = object.LocalPosition();
    record->localRotation = object.LocalRotation();
    record->localScale = object.LocalScale();
    return record;
}

void TransformSerializer::Load(GameObject& object, const ComponentStorage& storage) {
    if (const auto* record = dynamic_cast<const TransformSaveData*>(&storage))
        object.SetLocalPose({record->localPosition, record->localRotation, record->localScale});
}

}
