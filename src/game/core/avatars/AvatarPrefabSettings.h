#pragma once

#include "game/Common.h"

namespace Engine {
class RigidBody;
}

namespace Velmorian {

class RagdollLimb;

/// Tells where things are on a figure's model template.
class AvatarPrefabSettings final : public Component {
public:
    static void Describe(Type<AvatarPrefabSettings>& type);

    Ref<GameObject> model;
    Vec3 defaultAimAxis;
    Ref<GameObject> defaultAimTarget;
    Ref<GameObject> defaultAimTransform;
    Ref<GameObject> mouthSocket;
    std::vector<Ref<GameObject>> aimTransforms;
    std::vector<Ref<GameObject>> weaponSockets;
    std::vector<Ref<RagdollLimb>> limbs;
    Ref<RigidBody> ragdollRoot;

    GameObject* FindWeaponSocket(std::string_view name) const { return FindByName(weaponSockets, name); }
    GameObject* FindAimTransform(std::string_view name) const { return FindByName(aimTransforms, name); }

    /// The first of exactly that name; none for an empty name.
    static GameObject* FindByName(std::span<const Ref<GameObject>> objects, std::string_view name);
};

}
