#pragma once

#include "game/Common.h"

namespace Engine {
class Rigidbody;
}

namespace Velmorian {

/// One bone of a ragdoll: follows the animation, without a collider, until it is switched on.
class RagdollLimb final : public Component {
public:
    static constexpr int LAYER = 13;

    void SetActive(bool active);
    /// An impulse.
    void ApplyForce(Vec3 force);

private:
    void OnCreate() override;

    Ref<Rigidbody> m_rigidbody;
    Ref<Collider> m_collider;
};

}
