/*
 * Picks the camera that the screen shows and turns a camera's settings into a View, on which the
 * ray and projection helpers build. OnEnable and OnDisable enter the camera in RenderWorld's list
 * and take it out, and Topmost searches only that list. PixelSize gives GetView its aspect ratio,
 * from the target or the screen.
 */
#include "engine/render/Camera.h"

#include "engine/object/Scenes.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"

namespace Engine {

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::m_fieldOfView);
    type.Field("nearPlane", &Camera::m_nearPlane);
    type.Field("farPlane", &Camera::m_farPlane);
    type.Field("depth", &Camera::m_depth);
}

Camera* Camera::Main() {
    return Topmost(true);
}

Camera* Camera::OnScreen() {
    return Topmost(false);
}

std::vector<Camera*> Camera::All() {
    return Scenes::FindAll<Camera>();
}

Camera* Camera::Topmost(bool mainOnly) {
    Camera* topmost = nullptr;
    for (Camera* camera : RenderWorld::Get().cameras) {
        if (camera->m_target || (mainOnly && !camera->Owner().HasTag("MainCamera"))) continue;
        // With >= the later camera in the list wins a tie: depths 0, 2, 2 give the third.
        if (!topmost || camera->m_depth >= topmost->m_depth) topmost = camera;
    }
    return topmost;
}

void Camera::SetTarget(RenderTexture* target) {
    m_target = target;
}

IVec2 Camera::PixelSize() const {
    // At least one pixel each way, so that GetView never divides by a height of 0.
    return glm::max(m_target ? IVec2(m_target->Width(), m_target->Height()) : Screen::Size(), 1);
}

View Camera::GetView() const {
    const Vec2 size = PixelSize();
    return {Owner().WorldPose(), Clamp(m_fieldOfView, 1.0f, 179.0f), size.x / size.y, m_nearPlane,
            std::max(m_farPlane, m_nearPlane + 1.0f)};
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const View view = GetView();
    const Vec2 offset = (point * 2.0f - 1.0f) * view.halfSize;
    // It must stay unnormalised for the origin below: its forward part is 1, so scaling it by the
    // near distance reaches the plane even off centre.
    const Vec3 direction = view.forward + view.right * offset.x + view.up * offset.y;
    return {view.position + direction * m_nearPlane, Normalized(direction)};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec4 clip = GetView().viewProjection * Vec4(point, 1.0f);
    // The division maps -1..1 to 0..1; where w is 0 it has no result, and the centre is given
    // instead.
    return {clip.w == 0.0f ? Vec2(0.5f) : Vec2(clip) / clip.w * 0.5f + 0.5f, clip.w};
}

void Camera::OnEnable() {
    RenderWorld::Get().cameras.Add(this);
}

void Camera::OnDisable() {
    RenderWorld::Get().cameras.Remove(this);
}

}
