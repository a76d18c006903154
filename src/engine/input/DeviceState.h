#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/input/Input.h"

namespace Engine {

struct ButtonState {
    bool down = false;
    bool changed = false;  ///< In this frame.

    bool Pressed() const { return down && changed; }
    bool Released() const { return !down && changed; }
};

/// Turns what the devices report into one frame's keys, mouse and pointers.
/// A second change of one key or pointer waits for the next frame, with all that follows it, so that no tap is lost.
class DeviceState {
public:
    struct Report {
        enum class Kind { Key, KeyRepeat, Text, MouseMoveTo, MouseMoveBy, MouseWheel, Finger };

        Kind kind = Kind::Key;
        Name key;
        bool down = false;
        Vec2 vector;
        PointerEvent finger;
        std::string text;
    };

    void Queue(Report report) { m_reports.push_back(std::move(report)); }
    void BeginFrame();

    ButtonState Key(Name key) const;
    bool WasRepeated(Name key) const;
    bool AnyKeyPressed() const;
    Vec2 MousePosition() const;
    /// Pixels, y up.
    Vec2 MouseDelta() const { return m_mouseDelta; }
    float MouseWheel() const { return m_mouseWheel; }
    std::span<const PointerEvent> PointerEvents() const { return m_pointerEvents; }
    const std::string& TypedText() const { return m_typedText; }

private:
    /// False when the report must wait.
    bool Apply(const Report& report);
    bool ApplyKey(Name key, bool down);
    bool ApplyFinger(PointerEvent event);

    std::deque<Report> m_reports;
    std::unordered_map<Name, ButtonState> m_keys;
    std::vector<Name> m_repeated;
    Vec2 m_mouse{0.5f};
    Vec2 m_mouseDelta;
    float m_mouseWheel = 0.0f;
    bool m_mouseIsPointing = false;
    std::vector<PointerEvent> m_pointerEvents;
    std::string m_typedText;
};

}
