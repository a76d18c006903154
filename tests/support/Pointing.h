/*
 * Turns gestures that a test gives in pixels into finger and key events for the engine, and lets
 * the fixture tick once after each event, so that the game has handled one before the next
 * arrives. Down, Move and Up all go through Touch, and the longer gestures are made of them.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UI.h"

/// Adds fingers to a fixture. Points are pixels from the bottom left of a 960x720 screen, where a pixel is a canvas
/// unit.
template <class Fixture>
class Pointing : public Fixture {
protected:
    Pointing() { Engine::Screen::SetWindowSize({960, 720}); }

    // The layout is brought up to date first, so the center is right even when no tick has passed
    // since the object changed. The object must have a RectTransform.
    static Engine::Vec2 CenterOf(const Engine::GameObject& object) {
        Engine::UI::ForceLayout();
        return object.GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    }

    void Down(Engine::Vec2 point, int finger = 0) { Touch(finger, Engine::PointerEvent::Kind::Down, point); }
    void Move(Engine::Vec2 point, int finger = 0) { Touch(finger, Engine::PointerEvent::Kind::Move, point); }
    void Up(Engine::Vec2 point, int finger = 0) { Touch(finger, Engine::PointerEvent::Kind::Up, point); }

    void Tap(Engine::Vec2 point) {
        Down(point);
        Up(point);
    }
    void Drag(Engine::Vec2 from, Engine::Vec2 to) {
        Down(from);
        Move((from + to) / 2.0f);
        Move(to);
        Up(to);
    }
    void TapKey(Engine::Name key) {
        for (const bool down : {true, false}) {
            Engine::Devices::Key(key, down);
            this->Tick();
        }
    }

private:
    void Touch(int finger, Engine::PointerEvent::Kind kind, Engine::Vec2 point) {
        // The point becomes a fraction of the screen, and its y is turned over to count from the
        // top: (480, 180) becomes (0.5, 0.25) and is sent as (0.5, 0.75).
        point /= Engine::Vec2(Engine::Screen::Size());
        Engine::Devices::Finger(finger, kind, {point.x, 1.0f - point.y});
        this->Tick();
    }
};
