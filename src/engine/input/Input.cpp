/*
 * A thin front for the input state, with no data of its own. Action queries look up a button or an
 * axis by name in the current configuration of InputSystem, while key, mouse and text queries read
 * its DeviceState directly. The functions of Devices go the other way: they wrap what happened in
 * a report and queue it, so a query doesn't see it until a later BeginFrame has applied it.
 */
#include "engine/input/Input.h"

#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Time.h"

namespace Engine {

namespace {

using Report = DeviceState::Report;

DeviceState& State() {
    return InputSystem::Get().devices;
}

// A name that isn't found reads as a button that is up and unchanged, so callers need no check of
// their own.
ButtonState StateOf(Name name) {
    const InputSystem::Button* button = InputSystem::Get().FindButton(Input::Configuration(), name);
    return button ? button->state : ButtonState();
}

// The member pointer picks which number to read, so that Axis and AxisRaw share one lookup and the
// same fallback of 0.
float ValueOf(Name name, float InputSystem::Axis::*value) {
    const InputSystem::Axis* axis = InputSystem::Get().FindAxis(Input::Configuration(), name);
    return axis ? axis->*value : 0.0f;
}

}

Name Input::Configuration() {
    return InputSystem::Get().CurrentConfiguration();
}

void Input::SetConfiguration(Name configuration) {
    InputSystem::Get().SetConfiguration(configuration);
}

bool Input::Held(Name button) {
    return StateOf(button).down;
}

bool Input::Pressed(Name button) {
    return StateOf(button).Pressed();
}

bool Input::Released(Name button) {
    return StateOf(button).Released();
}

float Input::Axis(Name axis) {
    return ValueOf(axis, &InputSystem::Axis::value);
}

float Input::AxisRaw(Name axis) {
    return ValueOf(axis, &InputSystem::Axis::raw);
}

Name Input::KeyOf(Name name) {
    const InputSystem::Button* button = InputSystem::Get().FindButton(Configuration(), name);
    // The lookup must come first, as the button may be null; a remote button has no keys and also
    // gives an empty name.
    return button && !button->binding.keys.empty() ? button->binding.keys.front() : Name();
}

// Takes the configuration explicitly, so it can write to one that isn't current. Buttons with keys
// are refused, so a remote write can't replace a state that belongs to the keyboard. Both flags
// are stored as given and not compared with the previous state: the writer itself must say when a
// press is new.
void Input::SetRemoteButton(Name configuration, Name name, bool down, bool justChanged) {
    InputSystem::Button* button = InputSystem::Get().FindButton(configuration, name);
    if (!button) return;
    if (!button->binding.keys.empty()) return Log::Error("The button \"{}\" is not remote", name);
    button->state = {down, justChanged};
}

void Input::SetRemoteAxis(Name configuration, Name name, float value, float rawValue) {
    InputSystem::Axis* axis = InputSystem::Get().FindAxis(configuration, name);
    if (!axis) return;
    // Stricter than a check for keys: an axis fed by the mouse isn't remote either.
    if (!axis->binding.IsRemote()) return Log::Error("The axis \"{}\" is not remote", name);
    axis->value = value;
    axis->raw = rawValue;
}

bool Input::KeyHeld(Name key) {
    return State().Key(key).down;
}

bool Input::KeyPressed(Name key) {
    return State().Key(key).Pressed();
}

bool Input::KeyTyped(Name key) {
    // A repeat is recorded apart from the key's state, so holding a key makes this true again
    // while KeyPressed stays false. Text fields want this for keys such as a backspace.
    return KeyPressed(key) || State().WasRepeated(key);
}

bool Input::AnyKeyPressed() {
    return State().AnyKeyPressed();
}

Vec2 Input::MousePosition() {
    return State().MousePosition();
}

float Input::MouseWheel() {
    return State().MouseWheel();
}

std::span<const PointerEvent> Input::PointerEvents() {
    return State().PointerEvents();
}

const std::string& Input::TypedText() {
    return State().TypedText();
}

void Input::SetTextEntry(bool on) {
    InputSystem::Get().textEntry = on;
}

bool Input::IsTextEntry() {
    return InputSystem::Get().textEntry;
}

int Input::FrameCount() {
    return Time::FrameCount();
}

void Devices::Key(Name key, bool down) {
    // In this and the following functions `kind` decides which fields DeviceState reads; the
    // others keep their defaults.
    State().Queue({.kind = Report::Kind::Key, .key = key, .down = down});
}

void Devices::KeyRepeat(Name key) {
    State().Queue({.kind = Report::Kind::KeyRepeat, .key = key});
}

void Devices::Text(std::string text) {
    State().Queue({.kind = Report::Kind::Text, .text = std::move(text)});
}

void Devices::MouseMoveTo(Vec2 position) {
    // Passed on as 0..1 from the top left; DeviceState turns it into pixels when it is read.
    State().Queue({.kind = Report::Kind::MouseMoveTo, .vector = position});
}

void Devices::MouseMoveBy(Vec2 delta) {
    // Still y down here. DeviceState flips the sign as it adds up the frame's movement.
    State().Queue({.kind = Report::Kind::MouseMoveBy, .vector = delta});
}

void Devices::MouseWheel(float notches) {
    // The notches travel in y, the only part of the vector that is read for a wheel report.
    State().Queue({.kind = Report::Kind::MouseWheel, .vector = {0.0f, notches}});
}

void Devices::Finger(int finger, PointerEvent::Kind kind, Vec2 position) {
    // The finger's number becomes the pointer, so it must not be negative: -1 stands for the
    // mouse. The position is a share of the screen until DeviceState converts it to pixels.
    State().Queue({.kind = Report::Kind::Finger, .finger = {kind, finger, position}});
}

}
