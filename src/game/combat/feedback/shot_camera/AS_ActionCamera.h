#pragma once

#include "game/Common.h"

#include <vector>

namespace Velmorian {

class AS_ActionPreset;

/// Takes over the view, and slows time, for a moment around a shot. A preset says what to look at; this moves the
/// camera, keeps it out of walls and puts everything back. Its two timers count real seconds, but not during a pause.
/// The camera and the listener beside it are disabled between actions. The one created last counts.
class AS_ActionCamera final : public Component {
public:
    /// What the presets set for one shot. It is forgotten when the camera action stops.
    struct Shot {
        Ref<GameObject> objectLookAt;     ///< Without one, the camera keeps looking at the last point.
        Ref<GameObject> objectFollowing;  ///< Without one, the camera stays where it was put.
        Ref<GameObject> objectLookAtRoot;
        Vec3 lookAtOffset;
        Vec3 positionHit;
        float lengthOffset = 0.0f;  ///< Added to the follow distance.
        bool follow = false;        ///< Follow whatever is looked at.
        bool inAction = false;
        bool detected = false;
        bool hitTarget = false;
    };

    static void Describe(Type<AS_ActionCamera>& type);
    static AS_ActionCamera* GetInstance() { return s_instance; }

    Shot shot;

    /// The follow distance.
    float FollowLength() const { return m_length; }
    /// The authored one, or else any; none without presets.
    AS_ActionPreset* GetRandomActionPreset() const;

    bool IsCameraActionRunning() const { return m_isCameraActionRunning; }
    /// Takes the player's control and the HUD. During an action it only sets the time left.
    void StartCameraAction(float duration);
    void StopCameraAction();
    bool IsSlowMotionActionRunning() const { return m_isSlowMotionActionRunning; }
    void StartSlowMotionAction(float timeScale, float duration, bool setTimeScaleNow = false);
    void StopSlowMotionAction();

    /// Also fixes the side from which the camera follows.
    void SetPosition(Vec3 position, bool blend = false);
    void SetLookAtPosition(Vec3 position);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void CheckCameraCollision();
    void KeepClearOfScenery();
    void SetOwnViewEnabled(bool enabled);
    void DisableOtherCameras();
    void EnableOtherCameras();

    static inline Ref<AS_ActionCamera> s_instance;

    std::vector<Ref<AS_ActionPreset>> m_actionPresets;
    int m_presetIndex = -1;
    Vec3 m_cameraOffset;      ///< The direction from what is followed to the camera.
    float m_damping = 10.0f;  ///< The share of its way that the camera goes each frame.
    float m_length = 15.0f;
    LayerMask m_cameraCollisionMask;

    Vec3 m_cameraPosition;  ///< Where the camera is going.
    Vec3 m_lookAtPosition;
    float m_cameraActionRemainingTime = 0.0f;
    float m_slowMotionActionRemainingTime = 0.0f;
    bool m_isCameraActionRunning = false;
    bool m_isSlowMotionActionRunning = false;
    std::vector<Ref<Component>> m_switchedOff;  ///< The other cameras and listeners that were on.
};

}
