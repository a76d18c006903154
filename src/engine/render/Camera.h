#pragma once

#include "engine/object/GameObject.h"
#include "engine/render/View.h"

#include <optional>

namespace Engine {

class RenderTexture;

/// Looks along its object's +Z. Of the active, enabled cameras without a target, the screen shows the one with
/// the greatest `depth`, and among equals the last enabled. Effects are components beside it: see CameraEffects.h.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The active, enabled camera tagged "MainCamera" that would win the screen; none when there is none.
    static Camera* Main();
    /// The one that the screen shows, whatever its tag.
    static Camera* OnScreen();
    /// Those on active objects, disabled ones too.
    static std::vector<Camera*> All();

    /// Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float NearPlane() const { return m_nearPlane; }
    float FarPlane() const { return m_farPlane; }
    void SetFarPlane(float metres) { m_farPlane = metres; }
    /// What the camera looks after, such as the hero that it follows: scenery that fades near the lens is also seen
    /// through between the lens and it.
    std::optional<Vec3> Focus() const { return m_focus; }
    void SetFocus(const std::optional<Vec3>& focus) { m_focus = focus; }
    /// The figure that the camera follows, with what it holds and rides. Without one nothing but scenery fades; with
    /// one every other figure clears out of the sphere around the lens, as leaves do, so that none fills the picture.
    GameObject* Subject() const { return m_subject; }
    void SetSubject(GameObject* subject) { m_subject = subject; }
    /// With a target, the camera draws into that in every frame in which it is on, and never to the screen.
    RenderTexture* Target() const { return m_target; }
    void SetTarget(RenderTexture* target);

    /// Of the target, or else of the screen.
    IVec2 PixelSize() const;
    View GetView() const;

    // Viewport points are 0..1 and screen points are pixels, both from the bottom left. Rays start on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(point / Vec2(PixelSize())); }
    /// z is the distance in front of the camera, negative behind it.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * Vec3(PixelSize(), 1.0f); }

private:
    static Camera* Topmost(bool mainOnly);
    void OnEnable() override;
    void OnDisable() override;

    float m_fieldOfView = 55.0f;
    float m_nearPlane = 0.2f;
    float m_farPlane = 600.0f;
    int m_depth = 0;
    std::optional<Vec3> m_focus;
    Ref<GameObject> m_subject;
    Ref<RenderTexture> m_target;
};

}
