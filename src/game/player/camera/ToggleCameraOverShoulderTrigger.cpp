/*
 * Listens for colliders tagged "Player" and sends the main camera's object a message by name, so
 * nothing here depends on the camera's class; without a main camera it does nothing.
 */
#include "game/player/camera/ToggleCameraOverShoulderTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace Velmorian {

void ToggleCameraOverShoulderTrigger::Describe(Type<ToggleCameraOverShoulderTrigger>& type) {
    type.Field("setEnabled", &ToggleCameraOverShoulderTrigger::m_setEnabled);
}

void ToggleCameraOverShoulderTrigger::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("Player")) return;
    if (const Camera* camera = Camera::Main()) camera->SendMessage("SetOverShoulderMode", m_setEnabled);
}

}
