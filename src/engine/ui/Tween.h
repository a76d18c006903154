#pragma once

#include <functional>

#include "engine/Engine.h"

namespace Engine {

/// A change of one property over time, from the value that it has when the tween is made. A tween runs from the next
/// update phase, so its settings follow the call that makes it. It dies with its target; keep it in a Ref.
class Tween final : public Object {
public:
    enum class Loop { Restart, PingPong };
    static constexpr int ENDLESS = -1;

    /// Of the object's canvas group; without one, of all graphics at and below it; without those, of its renderer.
    static Tween& Alpha(GameObject& target, float to, float seconds);
    /// World position.
    static Tween& Move(GameObject& target, Vec3 to, float seconds);
    /// The anchored position of the object's RectTransform.
    static Tween& MoveAnchored(GameObject& target, Vec2 to, float seconds);
    /// About an axis of the parent's space.
    static Tween& Rotate(GameObject& target, Vec3 axis, float degrees, float seconds);
    static Tween& Scale(GameObject& target, Vec3 to, float seconds);
    /// Ends all tweens of the object where they are.
    static void Cancel(const GameObject& target);

    /// `apply` takes the progress: 0 at the start, 1 at the goal, and beyond if the curve overshoots.
    Tween(GameObject& target, float seconds, std::function<void(float)> apply);

    Event<> Started;  ///< After the delay.
    Event<> Completed;

    Tween& SetDelay(float seconds);
    /// Progress by the share of the time; an empty curve runs straight.
    Tween& SetCurve(Curve curve);
    /// `count` passes in all, or trips there and back; 0 counts as 1.
    Tween& SetLoop(Loop loop, int count);
    /// Lets it run while the game is paused.
    Tween& SetUnscaled(bool unscaled);

private:
    friend class UISystem;

    bool IsOver() const { return m_isOver || !m_target; }
    void Advance();

    Ref<GameObject> m_target;
    float m_seconds;
    std::function<void(float)> m_apply;
    Curve m_curve;
    Loop m_loop = Loop::Restart;
    int m_loopCount = 1;
    float m_delay = 0.0f;
    float m_elapsed = 0.0f;
    bool m_unscaled = false;
    bool m_hasStarted = false;
    bool m_isOver = false;
};

}
