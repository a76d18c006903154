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

    /// Hangs the model under the socket that `name` was resolved to. Without one the model stays where it is.
    void Attach(GameObject& model, GameObject* socket) const {
        if (!socket) return;
        model.SetParent(socket, Keep::LocalPose);
        model.SetLocalPosition(positionOffset);
        model.SetLocalRotation(Euler(rotationOffset));
    }
};

}
