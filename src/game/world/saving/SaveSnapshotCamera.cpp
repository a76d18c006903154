/*
 * Renders one picture on request into a texture that is reused for every shot. TakeScreenshot
 * moves the object to the main view and switches it on, and the routine finishes the task a frame
 * later and switches it off.
 */
#include "game/world/saving/SaveSnapshotCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace Velmorian {

void SaveSnapshotCamera::Describe(Type<SaveSnapshotCamera>& type) {
    type.Field("camera", &SaveSnapshotCamera::m_camera);
    type.Field("screenshotWidth", &SaveSnapshotCamera::m_screenshotWidth);
    type.Field("screenshotHeight", &SaveSnapshotCamera::m_screenshotHeight);
}

void SaveSnapshotCamera::OnStart() {
    // Done before the claim, so that an extra instance is switched off too.
    Owner().SetActive(false);
    if (!ClaimInstance()) return;
    m_renderTexture = RenderTexture::Create(m_screenshotWidth, m_screenshotHeight);
    m_camera->SetTarget(m_renderTexture);
}

void SaveSnapshotCamera::OnDestroy() {
    Destroy(m_renderTexture);
}

std::shared_ptr<SaveSnapshotCamera::Shot> SaveSnapshotCamera::TakeScreenshot() {
    if (m_task) return nullptr;
    // Without a main camera the picture is taken from wherever the object last stood.
    if (const Camera* view = Camera::Main())
        Owner().SetPositionAndRotation(view->Owner().Position(), view->Owner().Rotation());
    m_task = std::make_shared<Shot>();
    Owner().SetActive(true);
    StartRoutine(ShootAsync());
    return m_task;
}

Routine SaveSnapshotCamera::ShootAsync() {
    // The frame in between gives the camera time to draw into the texture.
    co_await NextFrame();
    std::exchange(m_task, nullptr)->Finish(m_renderTexture);
    Owner().SetActive(false);
}

}
