/*
 * Sends the main camera the message "OnCameraShake" with the profile's enumerator name.
 */
#include "game/combat/feedback/CameraShakes.h"

#include "engine/render/Camera.h"

namespace Velmorian {

void ShakeCamera(Shake profile) {
    if (Camera* camera = Camera::Main()) camera->SendMessage("OnCameraShake", EnumName(profile));
}

}
