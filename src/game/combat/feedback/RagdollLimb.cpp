/*
 * Switches a limb between animation and physics; a kinematic body ignores forces, so the flag is
 * inverted for it.
 */
#include "game/combat/feedback/RagdollLimb.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Velmorian {

void RagdollLimb::SetActive(bool active) {
    if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(active);
    if (auto* body = GetComponent<RigidBody>()) body->SetKinematic(!active);
}

}
