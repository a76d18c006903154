#pragma once

#include "game/Common.h"

#include <string>

namespace Velmorian {

/// The one writer of the "Mobile" input configuration. The operations need no instance; an enabled one makes that
/// configuration current and ends each frame's taps. It switches itself off unless the game is played by touch.
///
/// A tap reads as pressed and held for one frame; a hold reads as held until it is ended. Neither ever reads as
/// released.
class MobileInputAdapter final : public Component {
public:
    static void Describe(Type<MobileInputAdapter>& type);

    static constexpr Name MOBILE_INPUT_CONFIG = "Mobile";
    static constexpr Name KEYBOARD_INPUT_CONFIG = "KeyboardAndMouse";

    static bool IsKeyboardConfigurationActive();

    /// Taps any button by name.
    static void SimulateInput(Name buttonName);
    static void CycleClass() { SimulateInput("CycleClass"); }
    static void Attack() { SimulateInput("Attack"); }
    static void Jump() { SimulateInput("JumpDodgeKick"); }
    static void Interact() { SimulateInput("Interact"); }
    static void DismountHorse() { SimulateInput("DismountHorse"); }
    static void HorseGalloping() { SimulateInput("HorseSpeedToggle"); }
    static void Dodge() { SimulateInput("Dodge"); }
    static void SheatheWeapon() { SimulateInput("SheatheWeapon"); }
    static void UseSkill(int id);

    static void StartSwimUp() { Hold("SwimUp", true); }
    static void EndSwimUp() { Hold("SwimUp", false); }
    static void StartSwimDown() { Hold("Dive", true); }
    static void EndSwimDown() { Hold("Dive", false); }
    static void StartAttack() { Hold("AttackHold", true); }
    static void EndAttack() { Hold("AttackHold", false); }

    // Axes keep their values until they are written again.
    static void SetHorizontal(float value, float rawValue);
    static void SetVertical(float value, float rawValue);
    static void ResetMotionInput();
    static void SetMouseX(float value);
    static void SetMouseY(float value);
    static void ResetMouseMotion();

private:
    static void Hold(Name buttonName, bool held);

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    bool m_dontDestroyOnLoad = false;
};

/// Lets a control tap the button that its wiring names.
class UISimulateInput final : public Component {
public:
    static void Describe(Type<UISimulateInput>& type);

    void Simulate(const std::string& buttonName);
};

}
