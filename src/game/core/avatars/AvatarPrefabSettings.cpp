/*
 * Names the fields that hold the parts of a figure's model, and finds a weapon socket or an aim
 * transform by name.
 */
#include "game/core/avatars/AvatarPrefabSettings.h"

#include "engine/physics/RigidBody.h"
#include "game/combat/feedback/RagdollLimb.h"

namespace Velmorian {

void AvatarPrefabSettings::Describe(Type<AvatarPrefabSettings>& type) {
    type.Field("model", &AvatarPrefabSettings::model);
    type.Field("defaultAimAxis", &AvatarPrefabSettings::defaultAimAxis);
    type.Field("defaultAimTarget", &AvatarPrefabSettings::defaultAimTarget);
    type.Field("defaultAimTransform", &AvatarPrefabSettings::defaultAimTransform);
    type.Field("mouthSocket", &AvatarPrefabSettings::mouthSocket);
    type.Field("aimTransforms", &AvatarPrefabSettings::aimTransforms);
    type.Field("weaponSockets", &AvatarPrefabSettings::weaponSockets);
    type.Field("limbs", &AvatarPrefabSettings::limbs);
    type.Field("ragdollRoot", &AvatarPrefabSettings::ragdollRoot);
}

// Goes through the list in order and skips empty entries. An empty name finds nothing, even if an
// object in the list has no name, so a caller can pass on a name that was never set.
GameObject* AvatarPrefabSettings::FindByName(std::span<const Ref<GameObject>> objects, std::string_view name) {
    if (name.empty()) return nullptr;
    for (GameObject* object : objects)
        if (object && object->GetName() == name) return object;
    return nullptr;
}

}
