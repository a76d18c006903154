/*
 * Plays queued device reports into the state that the rest of a frame reads. Queue only stores;
 * BeginFrame clears what belonged to the last frame and then applies reports from the front until
 * one is refused. A refused report stays at the front and holds back all behind it, which keeps
 * their order across frames.
 */
#include "engine/input/DeviceState.h"

#include <algorithm>

#include "engine/platform/Screen.h"

namespace Engine {

namespace {

// Flips y and scales to the screen: (0.25, 0.25) on a screen of 800 by 600 becomes (200, 450).
Vec2 ToPixels(Vec2 fromTopLeft) {
    return Vec2(fromTopLeft.x, 1.0f - fromTopLeft.y) * Vec2(Screen::Size());
}

}

void DeviceState::BeginFrame() {
    // Only the change is forgotten. A held key stays down until its release is applied.
    for (auto& [key, state] : m_keys) state.changed = false;
    m_repeated.clear();
    m_mouseDelta = {};
    m_mouseWheel = 0.0f;
    m_pointerEvents.clear();
    m_typedText.clear();

    while (!m_reports.empty() && Apply(m_reports.front())) m_reports.pop_front();
}

bool DeviceState::Apply(const Report& report) {
    switch (report.kind) {
    case Report::Kind::Key: return ApplyKey(report.key, report.down);
    case Report::Kind::Finger: return ApplyFinger(report.finger);
    case Report::Kind::KeyRepeat: m_repeated.push_back(report.key); break;
    case Report::Kind::Text: m_typedText += report.text; break;
    case Report::Kind::MouseMoveBy: m_mouseDelta += Vec2(report.vector.x, -report.vector.y); break;
    case Report::Kind::MouseWheel: m_mouseWheel += report.vector.y; break;
    case Report::Kind::MouseMoveTo:
        // Kept as a share of the screen and converted when read, so it stays right if the screen's
        // size changes. It is updated even while the cursor is locked; only the event is left out.
        m_mouse = report.vector;
        if (!Screen::IsCursorLocked())
            m_pointerEvents.push_back({PointerEvent::Kind::Move, PointerEvent::MOUSE, MousePosition()});
        break;
    }
    return true;
}

bool DeviceState::ApplyKey(Name key, bool down) {
    ButtonState& state = m_keys[key];
    // A repeated down, or an up for a key that was never down, changes nothing and so doesn't
    // count as a new press.
    if (state.down == down) return true;
    // With a down and an up queued together, the down is applied now and the up waits. The key
    // then reads as pressed for one frame and as released in the next.
    if (state.changed) return false;
    state = {down, true};

    // A press that reached the screens gets its release, even if the cursor has been captured since.
    if (key == "Mouse Left" && (down ? !Screen::IsCursorLocked() : m_mouseIsPointing)) {
        m_mouseIsPointing = down;
        m_pointerEvents.push_back(
            {down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, PointerEvent::MOUSE, MousePosition()});
    }
    return true;
}

bool DeviceState::ApplyFinger(PointerEvent event) {
    const auto changes = [&](const PointerEvent& other) {
        return other.pointer == event.pointer && other.kind != PointerEvent::Kind::Move;
    };
    // Only a second down or up of the same finger has to wait; moves and other fingers pass.
    if (changes(event) && std::ranges::any_of(m_pointerEvents, changes)) return false;
    // Converted after the check and on a copy, so a report that waits keeps its original position
    // and isn't converted twice.
    event.position = ToPixels(event.position);
    m_pointerEvents.push_back(event);
    return true;
}

ButtonState DeviceState::Key(Name key) const {
    const auto state = m_keys.find(key);
    return state == m_keys.end() ? ButtonState() : state->second;
}

bool DeviceState::WasRepeated(Name key) const {
    return std::ranges::find(m_repeated, key) != m_repeated.end();
}

bool DeviceState::AnyKeyPressed() const {
    return std::ranges::any_of(m_keys, [](const auto& key) { return key.second.Pressed(); });
}

Vec2 DeviceState::MousePosition() const {
    return ToPixels(m_mouse);
}

}
