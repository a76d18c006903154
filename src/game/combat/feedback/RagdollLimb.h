#pragma once

#include "game/Common.h"

namespace Velmorian {

/// One bone of a ragdoll, with the body and the collider on its object.
class RagdollLimb final : public Component {
public:
    static constexpr int LAYER = 13;

    /// An inactive limb follows the animation and has no collider.
    void SetActive(bool active);

private:
    void OnCreate() override { Owner().SetLayer(LAYER); }
};

}
