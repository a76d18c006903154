#pragma once

#include "game/Common.h"

namespace Velmorian {

/// Where an item's model sits: under the figure's socket of that name, at a local offset.
struct WeaponSocket {
    static void Describe(Type<WeaponSocket>& type) {
        type.Field("name", &WeaponSocket::name);
        type.Field("positionOffset", &WeaponSocket::positionOffset);
        type.Field("rotationOffset", &WeaponSocket::rotationOffset);
    }

    std::string name;
    Vec3 positionOffset;
    Vec3 rotationOffset;  ///< Euler angles.

    /// Hangs the model under the socket that `name` was resolved to. Without one the model stays where it is. With
    /// Keep::WorldPose the model keeps its size, whatever the scale of the figure's bones.
    void Attach(GameObject& model, GameObject* socket, Keep keep = Keep::LocalPose) const {
        if (!socket) return;
        model.SetParent(socket, keep);
        model.SetLocalPosition(positionOffset);
        model.SetLocalRotation(Euler(rotationOffset));
    }
};

}
