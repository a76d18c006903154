#pragma once

#include <span>
#include <string>

#include "engine/base/Name.h"
#include "engine/math/Math.h"

namespace Engine {

/// What the mouse's left button or a finger did.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    static constexpr int MOUSE = -1;

    Kind kind = Kind::Move;
    int pointer = MOUSE;  ///< Or a finger's number, from 0.
    Vec2 position;        ///< Pixels of Screen::Size(), from the bottom left.
};

/// The player's input for this frame. Nothing here depends on the time scale.
///
/// Actions are the named buttons and axes of the current configuration of "data/input". Asking for a name that it
/// lacks, or of the other kind, logs an error. A press reads as pressed for one whole frame, and its release comes in a
/// later one.
namespace Input {

Name Configuration();
void SetConfiguration(Name configuration);

bool Held(Name button);
bool Pressed(Name button);
bool Released(Name button);
/// A key axis is smoothed within -1..1; a mouse axis is this frame's movement.
float Axis(Name axis);
/// A key axis gives -1, 0 or 1.
float AxisRaw(Name axis);
/// The first key of a button in the current configuration, for prompts; empty when it has none.
Name KeyOf(Name button);

/// Remote actions are those without keys. They keep what was written until it is written again.
void SetRemoteButton(Name configuration, Name button, bool down, bool justChanged);
void SetRemoteAxis(Name configuration, Name axis, float value, float rawValue);

// Keys go by SDL's names ("W", "Left Shift", "Escape"), and "Mouse Left", "Mouse Right" and "Mouse Middle".
bool KeyHeld(Name key);
bool KeyPressed(Name key);
/// Pressed this frame, or repeated by being held.
bool KeyTyped(Name key);
bool AnyKeyPressed();

/// Pixels of Screen::Size(), from the bottom left.
Vec2 MousePosition();
/// Notches this frame; away from the player is positive.
float MouseWheel();
/// In order. A pointer goes down or up at most once a frame. A captured mouse makes none.
std::span<const PointerEvent> PointerEvents();

/// UTF-8, this frame.
const std::string& TypedText();
/// While on, the keyboard feeds only the actions marked `whileTyping`, and a touch device shows its keyboard.
void SetTextEntry(bool on);
bool IsTextEntry();

int FrameCount();

}

/// Where a window or a driver puts what the devices do; it takes effect from the next frame.
/// Positions are 0..1 from the top left.
namespace Devices {

void Key(Name key, bool down);
void KeyRepeat(Name key);
void Text(std::string text);
void MouseMoveTo(Vec2 position);
/// Pixels, y down.
void MouseMoveBy(Vec2 delta);
void MouseWheel(float notches);
void Finger(int finger, PointerEvent::Kind kind, Vec2 position);

}

}
