#pragma once

#include "engine/animation/Animator.h"
#include "game/Common.h"
#include "game/devtools/sandbox/SandboxScripts.h"

namespace Engine {
class AIRig;
class AimIK;
class Camera;
class IKSolver;
class Dropdown;
class InputField;
class Slider;
class Toggle;
}

namespace Velmorian {

/// Feeds the touch controls as a thumb would: the stick every frame, and each set button once.
class SimulateInput final : public Component {
public:
    static void Describe(Type<SimulateInput>& type);

    Vec2 MoveInput;
    int SkillID = 0;
    bool Jump = false;
    bool Dismount = false;
    bool Interact = false;
    bool Dodge = false;
    bool ToggleWeapon = false;
    bool UseSkill = false;
    bool UnsheatheWeapon = false;

    /// 0 near 0, else the sign.
    static float Raw(float value);

private:
    void OnUpdate() override;
};

/// Sends an agent where the left mouse button holds the pointer on the ground, for its behaviour tree to walk to.
class AIMoveToClick final : public Component {
public:
    static void Describe(Type<AIMoveToClick>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Camera> m_mainCamera;
    Ref<AIRig> m_aiRig;
    Ref<GameObject> m_clickMarker;
    LayerMask m_groundMask;
};

/// Something to pick up with the interact button, once, while its condition holds.
class GameObjectPickup final : public SandboxInteraction {
public:
    static void Describe(Type<GameObjectPickup>& type);
    void Interact() override;
    bool Taken() const { return m_taken; }

private:
    std::string_view Prompt() const override { return "Take"; }
    bool IsUsable() const override;
    /// The one under the hero's own UI.
    UIInterface* Hud() const override;

    WiredEvent<> m_onHarvest;
    /// A condition of the conversations' state, in Lua; empty holds always.
    std::string m_condition;
    bool m_taken = false;
};

/// A screen for trying profiles and saves by hand.
class UISaveGameTest final : public Component {
public:
    static void Describe(Type<UISaveGameTest>& type);

    void CreateNewCharacterProfile();
    void LoadCharacterProfile();
    void DeleteCharacterProfile();
    void SaveNewGame();
    void SaveExistingGame();
    void QuickSave();
    void AutoSave();
    void LoadSaveGame();
    void DeleteSaveGame();
    void CreateNewGame() { m_onCreateNewGame(); }

private:
    void OnStart() override;
    void RefreshProfiles();
    void RefreshSaves();

    Ref<Dropdown> m_saveDropdown;
    Ref<InputField> m_saveGameName;
    Ref<Dropdown> m_profileDropdown;
    Ref<InputField> m_profileName;
    WiredEvent<> m_onCreateNewGame;
};

/// A form whose fields all start empty.
class SavableComponentTest final : public Component {
public:
    static void Describe(Type<SavableComponentTest>& type);
    void ResetValues();

private:
    void OnCreate() override { ResetValues(); }

    Ref<InputField> m_playerName;
    Ref<InputField> m_playerCredits;
    Ref<Toggle> m_testToggle;
    Ref<Slider> m_sfxVolume;
    Ref<Slider> m_musicVolume;
};

/// Moves its object by its animator's root motion, and reaches for a target with the right hand as far as the clip's
/// "RightHandIKWeight" curve says.
class HumanoidRootMotionTest final : public Component, public IRootMotionHandler, public IAnimatorIKHandler {
public:
    static void Describe(Type<HumanoidRootMotionTest>& type);

private:
    void OnUpdate() override;
    void OnAnimatorMove() override;
    void OnAnimatorIK(int layer) override;

    Ref<Animator> m_animator;
    Ref<GameObject> m_rightHandTarget;
    Ref<AimIK> m_aimIK;
    bool m_useIK = true;
};

/// Records what its animator plays, 500 frames at a time, and steps back and forth through it: while it records,
/// "Pause" shows the recording; then "Prev" and "Next" step by 0.03 s, the slider chooses the time, and "Play"
/// records again. It also keeps the name of layer 0's state in each recorded frame.
class Recorder final : public Component, public IGuiClient {
public:
    static void Describe(Type<Recorder>& type);

    static constexpr int RECORDED_FRAMES = 500;
    static constexpr float STEP_SECONDS = 0.03f;

    bool IsRecording() const { return m_isRecording; }
    const std::vector<Name>& States() const { return m_states; }

    void OnGui(Gui& gui) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void StartRecording();
    void StartPlayback();

    Ref<Animator> m_animator;
    int m_frameCount = RECORDED_FRAMES;
    bool m_isRecording = false;
    float m_timeLinePixelSize = 0.0f;
    float m_buttonBorderWidth = 10.0f;
    std::vector<Name> m_states;
};

/// Moves its object by its animator's root motion, and keeps the last step for a look.
class WaterPlatformClimbTest final : public Component, public IRootMotionHandler {
public:
    static void Describe(Type<WaterPlatformClimbTest>& type);
    Vec3 LastStep() const { return m_deltaPosition; }

private:
    void OnAnimatorMove() override;

    Ref<Animator> m_animator;
    Vec3 m_deltaPosition;
};

/// Keeps the root motion of the first animator below it switched off.
class DisableRootMotionTest final : public Component {
public:
    static void Describe(Type<DisableRootMotionTest>& type);

private:
    void OnUpdate() override;
    Ref<Animator> m_animator;
};

/// Names the forearm solver of an archer's rig; it does nothing in play.
class RangerForeArmIK final : public Component {
public:
    static void Describe(Type<RangerForeArmIK>& type);

private:
    Ref<IKSolver> m_solver;
};

/// Marks the sea's level in a scene; it does nothing in play.
class SeaLevelDebugGizmo final : public Component {
public:
    static void Describe(Type<SeaLevelDebugGizmo>&) {}
};

/// A marker that old panels still carry; it does nothing.
class panelscript final : public Component {
public:
    static void Describe(Type<panelscript>&) {}
};

}
