/*
 * Runs a camera action and a slow motion, each with its own timer, so either can run without the
 * other. Starting a camera action takes control from the player and switches the other cameras
 * off. Each update then moves the object towards m_cameraPosition, turns it to the look-at point
 * and works out the next target from the shot and the scenery. Stopping undoes the takeover and
 * clears the shot.
 */
#include "game/combat/feedback/shot_camera/AS_ActionCamera.h"

#include "engine/audio/Audio.h"
#include "engine/object/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/combat/feedback/shot_camera/AS_ActionPreset.h"
#include "game/core/time/TimeManager.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

namespace {

constexpr float GROUND_CLEARANCE = 1.0f;

// A dead player does not get control back, but the HUD returns all the same.
void SetPlayerInControl(bool inControl) {
    PlayerController* player = PlayerController::GetInstance();
    if (!player) return;
    player->SetControllable(inControl && !player->IsDead());
    player->SetHUDVisibility(inControl);
}

}

void AS_ActionCamera::Describe(Type<AS_ActionCamera>& type) {
    type.Field("actionPresets", &AS_ActionCamera::m_actionPresets);
    type.Field("presetIndex", &AS_ActionCamera::m_presetIndex);
    type.Field("cameraOffset", &AS_ActionCamera::m_cameraOffset);
    type.Field("damping", &AS_ActionCamera::m_damping);
    type.Field("length", &AS_ActionCamera::m_length);
    type.Field("cameraCollisionMask", &AS_ActionCamera::m_cameraCollisionMask);
}

AS_ActionPreset* AS_ActionCamera::GetRandomActionPreset() const {
    const int count = int(m_actionPresets.size());
    if (count == 0) return nullptr;
    // With 4 presets, an index of 2 picks the third each time, while -1 or 4 falls outside the
    // range and leads to a random pick.
    return m_actionPresets[m_presetIndex >= 0 && m_presetIndex < count ? m_presetIndex : Random::Range(0, count)];
}

void AS_ActionCamera::StartCameraAction(float duration) {
    m_cameraActionRemainingTime = duration;
    if (std::exchange(m_isCameraActionRunning, true)) return;
    SetPlayerInControl(false);
    // The rest of the shot is left alone, so what was set before the start still counts.
    shot.inAction = true;
    SetOwnViewEnabled(true);
    DisableOtherCameras();
}

void AS_ActionCamera::StopCameraAction() {
    // Without a running action this must do nothing, or it would give the player control that
    // something else may have taken.
    if (!std::exchange(m_isCameraActionRunning, false)) return;
    SetPlayerInControl(true);
    shot = {};
    SetOwnViewEnabled(false);
    EnableOtherCameras();
}

void AS_ActionCamera::StartSlowMotionAction(float timeScale, float duration, bool setTimeScaleNow) {
    if (setTimeScaleNow)
        TimeManager::SetTimeScaleNow(timeScale);
    else
        TimeManager::SetTimeScale(timeScale);
    // A later call replaces the time left and does not add to it: with 1 second left, a call with
    // 3 leaves 3.
    m_slowMotionActionRemainingTime = duration;
    m_isSlowMotionActionRunning = true;
}

void AS_ActionCamera::StopSlowMotionAction() {
    if (std::exchange(m_isSlowMotionActionRunning, false)) TimeManager::SetTimeScale(1.0f);
}

// With blend only the target moves, and OnUpdate covers the way. The offset is renewed before the
// collision check, because that check places a following camera by it and would otherwise pull it
// back to the old side.
void AS_ActionCamera::SetPosition(Vec3 position, bool blend) {
    m_cameraPosition = position;
    if (!blend) Owner().SetPosition(position);
    if (shot.objectLookAt) m_cameraOffset = Normalized(position - shot.objectLookAt->Position());
    CheckCameraCollision();
}

void AS_ActionCamera::SetLookAtPosition(Vec3 position) {
    m_lookAtPosition = position;
    // CheckCameraCollision would otherwise overwrite the point with the object's position.
    shot.objectLookAt = nullptr;
}

void AS_ActionCamera::OnCreate() {
    s_instance = this;
    // A shot that runs while the world's origin shifts keeps to its places.
    Scenes::OriginShifted().Add(this, [this](Vec3 offset) {
        m_cameraPosition += offset;
        m_lookAtPosition += offset;
    });
    for (AS_ActionPreset* preset : m_actionPresets) preset->Initialize(*this);
}

void AS_ActionCamera::OnUpdate() {
    if (TimeManager::IsPaused()) return;
    if (m_isCameraActionRunning) {
        Owner().SetPosition(Lerp(Owner().Position(), m_cameraPosition, m_damping));
        Owner().LookAt(m_lookAtPosition + shot.lookAtOffset);
        CheckCameraCollision();
        // Slow motion must not stretch the action: at a time scale of 0.1, 2 scaled seconds would
        // last 20 real ones.
        m_cameraActionRemainingTime -= TimeManager::UnscaledDeltaTime();
        if (m_cameraActionRemainingTime <= 0.0f) StopCameraAction();
    }
    if (m_isSlowMotionActionRunning) {
        m_slowMotionActionRemainingTime -= TimeManager::UnscaledDeltaTime();
        if (m_slowMotionActionRemainingTime <= 0.0f) StopSlowMotionAction();
    }
}

// A scene can be left in mid-action, and the time scale outlives it.
void AS_ActionCamera::OnDestroy() {
    // Has to come before StopSlowMotionAction, which clears the flag tested here.
    if (m_isSlowMotionActionRunning) Time::SetScale(1.0f);
    StopSlowMotionAction();
}

// The order matters: the object looked at renews the aim and may become the one followed, which
// then sets the target that is checked against the scenery.
void AS_ActionCamera::CheckCameraCollision() {
    if (shot.objectLookAt) {
        m_lookAtPosition = shot.objectLookAt->Position();
        if (shot.follow) shot.objectFollowing = shot.objectLookAt;
    }
    if (shot.objectFollowing)
        m_cameraPosition =
            shot.objectFollowing->Position() + Normalized(m_cameraOffset) * (m_length + shot.lengthOffset);
    KeepClearOfScenery();
}

void AS_ActionCamera::KeepClearOfScenery() {
    const auto obstacle = [this](const Ray& ray, float distance) {
        const auto hit = Physics::Raycast(ray, distance, m_cameraCollisionMask);
        // The camera's own collider does not count as an obstacle.
        return hit && &hit->collider->Owner() != &Owner() ? hit : std::nullopt;
    };
    const Vec3 aim = m_lookAtPosition + shot.lookAtOffset;
    // Searches backwards from the aim, against the view, to 1 metre beyond the target: 16 metres
    // for a target 15 away, and 2 metres for one closer than 1.
    if (const auto wall = obstacle({aim, -Owner().Forward()}, std::max(1.0f, Distance(aim, m_cameraPosition)) + 1.0f)) {
        m_cameraPosition = wall->point;
        // Keeps the corrected direction for the next update, which applies the full follow length
        // again, so the camera moves back out once the way is free.
        m_cameraOffset = Normalized(m_cameraPosition - m_lookAtPosition);
    }
    if (const auto ground = obstacle({Owner().Position(), DOWN}, GROUND_CLEARANCE)) {
        // With the ground at height 2 and the camera at 2.4, the target rises to 3.
        m_cameraPosition.y = ground->point.y + GROUND_CLEARANCE;
        m_cameraOffset = Normalized(m_cameraPosition - m_lookAtPosition);
    }
}

void AS_ActionCamera::SetOwnViewEnabled(bool enabled) {
    if (auto* camera = GetComponent<Camera>()) camera->SetEnabled(enabled);
    if (auto* listener = GetComponent<AudioListener>()) listener->SetEnabled(enabled);
}

void AS_ActionCamera::DisableOtherCameras() {
    const auto switchOff = [this](Component* component) {
        // Components that are already off are not remembered, so they stay off after the action.
        if (!component || !component->IsEnabled()) return;
        component->SetEnabled(false);
        m_switchedOff.emplace_back(component);
    };
    for (Camera* camera : Camera::All()) {
        // The camera on this object has just been switched on and must stay so.
        if (&camera->Owner() == &Owner()) continue;
        switchOff(camera);
        switchOff(camera->GetComponent<AudioListener>());
    }
}

void AS_ActionCamera::EnableOtherCameras() {
    for (Component* component : m_switchedOff)
        if (component) component->SetEnabled(true);
    m_switchedOff.clear();
}

}
