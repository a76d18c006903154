#pragma once

#include "game/Common.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
class Renderer;
}

namespace Velmorian {

enum class SavePass;
struct SimpleRpgCameraSaveData;

/// What to do about scenery in the line of sight: pull in before it, or fade it.
enum class CameraCollisionStyle { RPG, TopDown };

/// What happens to the hero's renderers when the camera comes too close.
enum class CameraFadeStyle { Fade, Disable };

/// The third-person follow camera. It orbits `target` by the look axes, zooms, and keeps out of scenery.
/// Rotations are (yaw, pitch) in degrees; a positive pitch looks down.
class SimpleRpgCamera final : public Component {
public:
    static void Describe(Type<SimpleRpgCamera>& type);

    struct Preset {
        static void Describe(Type<Preset>& type);

        bool overShoulder = false;
        /// Not used over the shoulder.
        float distance = 0.0f;
        /// Where the reticle is drawn, from the middle of the screen.
        Vec2 reticleOffset{0.0f};
        /// The viewport point that the aim ray goes through.
        Vec2 rayOffset{0.5f};
        Vec3 aimTargetOffset{0.0f};
    };

    bool IsControllable() const { return m_controllable; }
    void SetControllable(bool controllable) { m_controllable = controllable; }
    Vec2 InputRotation() const { return m_inputRotation; }
    float WantedDistance() const { return m_wantedDistance; }
    void SetDistance(float wanted) { m_wantedDistance = wanted; }

    /// Swings behind the target and stays there, or orbits freely again.
    void SetStayBehindTarget(bool stayBehind);

    /// Jumps behind the target, at the origin pitch.
    void LookFromBehind();

    /// -1 without presets.
    int CurrentPreset() const { return m_currentPreset; }
    /// The current one, or a centred default without presets.
    const Preset& ActivePreset() const;
    void SetPreset(int index);
    void CyclePresets();
    void SetOverShoulderMode(bool enabled);
    void ToggleOverShoulderMode() { SetOverShoulderMode(!overShoulder); }

    void AddObjectToFade(Renderer& renderer);
    void RemoveObjectToFade(Renderer& renderer);

    std::shared_ptr<SimpleRpgCameraSaveData> Save(SavePass savePass) const;
    /// A loaded game starts with the camera behind the hero, whatever was saved.
    void Load(const SimpleRpgCameraSaveData* record);

    Ref<GameObject> target;
    /// Kept in front of the camera, to aim at when the aim ray hits nothing.
    Ref<GameObject> aimTarget;
    LayerMask collisionLayers;
    CameraCollisionStyle collisionStyle = CameraCollisionStyle::RPG;
    float collisionAlpha = 0.15f;
    float collisionFadeSpeed = 10.0f;
    bool allowRotation = true;
    bool lockVerticalMovement = false;
    bool overShoulder = false;
    bool invertX = false;
    bool invertY = false;
    bool stayBehindTarget = false;
    /// Of the orbit point: to the right and up.
    Vec2 targetOffset{0.0f};
    Vec2 overShoulderOffset{0.0f};
    bool rotateObjects = true;
    std::vector<Ref<GameObject>> objectsToRotate;
    bool fadeObjects = true;
    float fadeDistance = 1.5f;
    CameraFadeStyle fadeStyle = CameraFadeStyle::Disable;
    std::vector<Ref<Renderer>> objectsToFade;
    /// What the camera returns to while it may not rotate.
    Vec2 originRotation{0.0f};
    bool returnToOrigin = true;
    float returnSmoothing = 3.0f;
    /// From the orbit point, now.
    float distance = 5.0f;
    float overShoulderDistance = 2.0f;
    float minDistance = 0.0f;
    float maxDistance = 10.0f;
    /// Degrees per unit of a look axis.
    float sensitivity = 3.0f;
    float zoomSpeed = 1.0f;
    float zoomSmoothing = 16.0f;
    /// Seconds after which a held zoom button repeats.
    float zoomAltDelay = 0.5f;
    float minAngle = -90.0f;
    float maxAngle = 90.0f;
    std::vector<Preset> presets;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void FadeNearObjects();
    void RestoreFadedScenery();
    void Zoom();
    void Orbit();
    void ReturnToOrigin();
    float PitchedByInput(float pitch) const;
    void ClampRotation();
    /// Shortens the distance to what is free, and gives the pivot, which may have had to give way too. Where there is
    /// no room behind the hero at all, it looks down over him from higher up instead: `placed` is the rotation that the
    /// lens is then put at.
    Vec3 PullInBeforeScenery(Vec3 center, Vec3 pivot, float wanted, Quat& placed);
    /// How far back along `rotation` the lens may go from the pivot, up to `reach`, with room all round it and in
    /// sight of the hero's head.
    float OpenDistance(Vec3 pivot, const Quat& rotation, float reach) const;
    void FadeScenery();
    Vec2 WantedOffset() const { return overShoulder ? overShoulderOffset : targetOffset; }

    std::vector<Ref<Material>> m_fadedMaterials;
    std::vector<Ref<Material>> m_blockingMaterials;
    float m_zoomInTimer = 0.0f;
    float m_zoomOutTimer = 0.0f;
    float m_wantedDistance = 0.0f;
    Quat m_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec2 m_inputRotation{0.0f};
    Vec2 m_targetOffset{0.0f};
    float m_rise = 0.0f;   ///< Degrees that the lens is raised over the hero in a tight place, eased like the distance.
    float m_swing = 0.0f;  ///< Degrees that it is swung round him where rising is not enough, eased the same way.
    Vec3 m_lastHead{0.0f};  ///< Where the point that it orbits was in the last late step.
    bool m_controllable = true;
    int m_currentPreset = -1;
};

}
