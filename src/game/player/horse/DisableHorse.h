#pragma once

#include "game/Common.h"

namespace Velmorian {

/// A trigger volume in which the horse cannot be summoned. Volumes are not counted: leaving any allows it again.
class DisableHorseInArea final : public Component {
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// The horse cannot be summoned in a scene that holds this.
class DisableHorseInScene final : public Component {
    void OnCreate() override;
    void OnDestroy() override;
};

}
