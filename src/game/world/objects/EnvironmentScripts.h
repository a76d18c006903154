#pragma once

#include "engine/ai/Sensor.h"
#include "engine/animation/Animator.h"
#include "engine/render/Environment.h"
#include "engine/render/Terrain.h"
#include "game/Common.h"

namespace Velmorian {

/// Switches the fog of the scene's environment, from wired events.
class ChangeFogVisibility final : public Component {
public:
    static void Describe(Type<ChangeFogVisibility>& type);

    void ToggleFog();
    void EnableFog();
    void DisableFog();
};

/// A trigger volume that gives the sky another look when the player enters it. Whatever enters switches the fog off.
class Skyboxchangefog final : public Component {
public:
    static void Describe(Type<Skyboxchangefog>& type);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<Skybox> m_otherSkybox;
};

/// Moves its object steadily along a direction of its own frame, in game time, which stands still while paused.
class MoveInRelativeDirection final : public Component {
public:
    static void Describe(Type<MoveInRelativeDirection>& type);

private:
    void OnUpdate() override;

    Vec3 m_direction = FORWARD;
    float m_speed = 1.0f;  ///< metres a second
};

/// Brings up the ocean, which is authored switched off, with its surface, when the scene starts.
class FOceanController final : public Component {
public:
    static void Describe(Type<FOceanController>& type);

private:
    void OnStart() override;

    Ref<GameObject> m_ocean;
};

/// Gives a terrain its own copy of a material that knows which sector of a larger world the terrain is, as the vector
/// "_Sector" (x, y of the sector, then the sector count in x and y).
class TerrainSectorMaterialEnforcer final : public Component {
public:
    static void Describe(Type<TerrainSectorMaterialEnforcer>& type);

    void EnsureMaterial();
    void UpdateMaterialParameters();
    void DestroyMaterial();

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<Terrain> m_terrain;
    Ref<Material> m_materialTemplate;
    Vec2 m_sectorCount{1.0f};
    Vec2 m_sectorPosition{0.0f};
    Ref<Material> m_materialInstance;
};

/// A scripted view that takes the player's camera away for a moment: its own camera, made from a template under this
/// object, is switched on while the object's animator plays the pan. The player gets control, his interface and his
/// camera back when the pan ends in any way: at "OnCameraPanFinished", after `maxDuration`, or when the pan goes.
class CameraPan final : public Component {
public:
    static void Describe(Type<CameraPan>& type);

    void PlayCameraPan();
    void OnCameraPanFinished();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine EndInTimeAsync();
    void GivePlayerBack();

    Ref<GameObject> m_cameraPrfab;
    Name m_panTrigger;
    bool m_playOnStart = false;
    float m_maxDuration = 10.0f;  ///< seconds
    Ref<Animator> m_animator;
    Ref<GameObject> m_camera;
    bool m_isPanning = false;
};

/// The sight of a creature that runs a mind of its own: a visual sensor that sees as any other does, under a name of
/// its own, so that the creatures' scenes can tell it from the sight of the fighters' behaviour trees.
class ExtendedAIDetection final : public VisualSensor {
public:
    static void Describe(Type<ExtendedAIDetection>& type) { type.Base<VisualSensor>(); }
};

}
