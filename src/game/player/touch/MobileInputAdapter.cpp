/*
 * Turns touch operations into remote buttons and axes of the "Mobile" input configuration, where
 * the rest of the game reads them like any other input. A tap is written as held and pressed, and
 * the late update clears it once the frame's readers have run. Holds and axes are left out of that
 * clearing and last until they are written again.
 */
#include "game/player/touch/MobileInputAdapter.h"

#include "engine/input/Input.h"
#include "engine/object/Runtime.h"

namespace Velmorian {

namespace {

constexpr Name MOBILE = MobileInputAdapter::MOBILE_INPUT_CONFIG;

// The buttons cleared each frame. A button that is tapped must be listed, or it goes on reading as
// pressed. One that is held, such as SwimUp, Dive or AttackHold, must stay out, or its hold would
// end after a frame.
constexpr Name TAP_BUTTONS[] = {
    "CycleClass",    "Attack",        "Dodge",       "SummonHorse",      "DismountHorse", "HorseSpeedToggle",
    "JumpDodgeKick", "SheatheWeapon", "Interact",    "QuickSwapWeapons", "Skill_0",       "Skill_1",
    "Skill_2",       "Skill_3",       "Climb",       "PauseMenu",        "WorldMap",      "Inventory",
    "SkillWindow",   "QuestLog",      "StatsWindow", "GemShop",
};

/// Behind every other late step, so that all readers have seen the frame's taps.
constexpr int AFTER_ALL_READERS = 1000;

void SetLookAxis(Name axis, float value) {
    // The raw value is the bare direction: 0.3 gives 1 and -2.5 gives -1. Zero has its own case so
    // that a resting axis reads 0 whatever Sign makes of it.
    Input::SetRemoteAxis(MOBILE, axis, value, value == 0.0f ? 0.0f : Sign(value));
}

}

void MobileInputAdapter::Describe(Type<MobileInputAdapter>& type) {
    type.Field("dontDestroyOnLoad", &MobileInputAdapter::m_dontDestroyOnLoad);
    type.UpdateOrder(AFTER_ALL_READERS);
}

bool MobileInputAdapter::IsKeyboardConfigurationActive() {
    return Input::Configuration() == KEYBOARD_INPUT_CONFIG;
}

void MobileInputAdapter::SimulateInput(Name buttonName) {
    Input::SetRemoteButton(MOBILE, buttonName, true, true);
}

void MobileInputAdapter::UseSkill(int id) {
    SimulateInput(fmt::format("Skill_{}", id));
}

void MobileInputAdapter::Hold(Name buttonName, bool held) {
    // Never marked as pressed, so code that waits for a press does not react to a hold.
    Input::SetRemoteButton(MOBILE, buttonName, held, false);
}

void MobileInputAdapter::SetHorizontal(float value, float rawValue) {
    Input::SetRemoteAxis(MOBILE, "Horizontal", value, rawValue);
}

void MobileInputAdapter::SetVertical(float value, float rawValue) {
    Input::SetRemoteAxis(MOBILE, "Vertical", value, rawValue);
}

void MobileInputAdapter::ResetMotionInput() {
    SetHorizontal(0.0f, 0.0f);
    SetVertical(0.0f, 0.0f);
}

void MobileInputAdapter::SetMouseX(float value) {
    SetLookAxis("Mouse X", value);
}

void MobileInputAdapter::SetMouseY(float value) {
    SetLookAxis("Mouse Y", value);
}

void MobileInputAdapter::ResetMouseMotion() {
    SetMouseX(0.0f);
    SetMouseY(0.0f);
}

void MobileInputAdapter::OnCreate() {
    if (m_dontDestroyOnLoad) Owner().KeepAcrossScenes();
    // Done at creation, ahead of OnStart, so that without touch this instance neither replaces the
    // current configuration nor clears taps.
    if (!Runtime::Options().touch) SetEnabled(false);
}

void MobileInputAdapter::OnStart() {
    Input::SetConfiguration(MOBILE);
}

void MobileInputAdapter::OnLateUpdate() {
    // Clears every listed button whether or not it was tapped, so no record of the frame's taps is
    // needed.
    for (const Name button : TAP_BUTTONS) Input::SetRemoteButton(MOBILE, button, false, false);
}

void UISimulateInput::Describe(Type<UISimulateInput>& type) {
    type.Message("Simulate", &UISimulateInput::Simulate);
}

void UISimulateInput::Simulate(const std::string& buttonName) {
    MobileInputAdapter::SimulateInput(buttonName);
}

}
