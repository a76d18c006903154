/*
 * Flies the camera by the look and movement axes while switched on. Activate and Deactivate pass
 * through SetActive, which hands control between this camera, the hero and the follow camera;
 * OnUpdate does the flying.
 */
#include "game/player/camera/FlyCamera.h"

#include "engine/input/Input.h"
#include "game/core/time/TimeManager.h"
#include "game/player/camera/SimpleRpgCamera.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

void FlyCamera::Describe(Type<FlyCamera>& type) {
    type.Field("flySpeed", &FlyCamera::m_flySpeed);
    type.Field("lookSensitivity", &FlyCamera::m_lookSensitivity);
    type.Field("yLimits", &FlyCamera::m_yLimits);
    type.Message("Activate", &FlyCamera::Activate);
    type.Message("Deactivate", &FlyCamera::Deactivate);
}

void FlyCamera::Activate() {
    // A second call in flight would otherwise replace the take-off point with the current
    // position.
    if (m_isActive) return;
    m_startPosition = Owner().Position();
    SetActive(true);
}

void FlyCamera::Deactivate() {
    if (!m_isActive) return;
    Owner().SetPosition(m_startPosition);
    SetActive(false);
}

void FlyCamera::SetActive(bool active) {
    m_isActive = active;
    if (PlayerController* player = PlayerController::GetInstance()) {
        player->SetControllable(!active);
        player->SetHUDVisibility(!active);
    }
    // Left enabled, the follow camera would set its own pose over this one in its late update.
    if (auto* followCamera = GetComponent<SimpleRpgCamera>()) followCamera->SetEnabled(!active);
}

void FlyCamera::OnUpdate() {
    if (!m_isActive) return;
    GameObject& camera = Owner();
    const float yaw = YawOf(camera.Forward()) + Input::Axis("Mouse X") * m_lookSensitivity.x;
    // With limits of -80 and 80, an angle of 70 plus a look of 20 stops at 80; Euler then gets
    // -80, as its positive pitch looks down.
    m_rotationY = Clamp(m_rotationY + Input::Axis("Mouse Y") * m_lookSensitivity.y, m_yLimits.x, m_yLimits.y);
    camera.SetRotation(Euler(-m_rotationY, yaw, 0.0f));

    const Vec3 heading = camera.Forward() * Input::Axis("Vertical") + camera.Right() * Input::Axis("Horizontal");
    camera.SetPosition(camera.Position() + heading * (m_flySpeed * TimeManager::DeltaTime()));
}

}
