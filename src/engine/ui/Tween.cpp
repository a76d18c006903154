/*
 * Changes a property of an object step by step until its time is up. The factories read the
 * starting value at once, wrap the setter in a function of the progress and hand the tween to
 * UISystem. Advance() turns elapsed time into that progress. Cancelling and finishing both set the
 * same flag, and a tween whose target is gone counts as over too.
 */
#include "engine/ui/Tween.h"

#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

Tween& Start(GameObject& target, float seconds, std::function<void(float)> apply) {
    return UISystem::Get().Add(std::make_unique<Tween>(target, seconds, std::move(apply)));
}

template <class T, class Setter>
Tween& Blend(GameObject& target, T from, T to, float seconds, Setter set) {
    return Start(target, seconds, [=](float progress) { set(glm::mix(from, to, progress)); });
}

/// Fades things that have a colour, each from its own alpha.
template <class Colored, class List>
Tween& FadeAll(GameObject& target, const List& things, float to, float seconds) {
    // Each thing is held by a Ref and tested at every step, as it may go before the target does.
    std::vector<std::pair<Ref<Colored>, float>> starts;
    starts.reserve(std::size(things));
    for (Colored* thing : things) starts.emplace_back(thing, thing->GetColor().a);
    return Start(target, seconds, [starts, to](float progress) {
        for (const auto& [thing, from] : starts)
            if (thing) thing->SetColor(thing->GetColor().WithAlpha(Lerp(from, to, progress)));
    });
}

}

Tween& Tween::Alpha(GameObject& target, float to, float seconds) {
    if (const Ref group = target.GetComponent<CanvasGroup>())
        return Blend(target, group->Alpha(), to, seconds, [group](float alpha) { group->SetAlpha(alpha); });
    // The RectTransform decides here: an object with one does not fade its renderer, and if it has
    // no graphics either, the tween changes nothing but still runs its time.
    if (Renderer* renderer = target.GetComponent<RectTransform>() ? nullptr : target.GetComponent<Renderer>())
        return FadeAll<Material>(target, renderer->Materials(), to, seconds);
    return FadeAll<Graphic>(target, target.GetComponentsInChildren<Graphic>(Inactive::Include), to, seconds);
}

Tween& Tween::Move(GameObject& target, Vec3 to, float seconds) {
    // The plain reference relies on Advance(), which checks that the target exists before it
    // applies a step.
    return Blend(target, target.Position(), to, seconds, [&target](Vec3 position) { target.SetPosition(position); });
}

Tween& Tween::MoveAnchored(GameObject& target, Vec2 to, float seconds) {
    const Ref rect = target.GetComponent<RectTransform>();
    return Blend(target, rect->AnchoredPosition(), to, seconds,
                 [rect](Vec2 position) { rect->SetAnchoredPosition(position); });
}

Tween& Tween::Rotate(GameObject& target, Vec3 axis, float degrees, float seconds) {
    const Quat from = target.LocalRotation();
    // Blending an angle rather than two rotations keeps full turns: 720 degrees go round twice. An
    // axis of length 0 gives no direction, so the angle stays 0.
    return Blend(target, 0.0f, Length(axis) > 0.0f ? degrees : 0.0f, seconds,
                 [&target, from, axis](float angle) { target.SetLocalRotation(AngleAxis(angle, axis) * from); });
}

Tween& Tween::Scale(GameObject& target, Vec3 to, float seconds) {
    return Blend(target, target.LocalScale(), to, seconds, [&target](Vec3 scale) { target.SetLocalScale(scale); });
}

void Tween::Cancel(const GameObject& target) {
    for (const auto& tween : UISystem::Get().Tweens())
        if (tween->m_target == &target) tween->m_isOver = true;
}

Tween::Tween(GameObject& target, float seconds, std::function<void(float)> apply)
    : m_target(target), m_seconds(seconds), m_apply(std::move(apply)) {}

Tween& Tween::SetDelay(float seconds) {
    m_delay = seconds;
    return *this;
}

Tween& Tween::SetCurve(Curve curve) {
    m_curve = std::move(curve);
    return *this;
}

Tween& Tween::SetLoop(Loop loop, int count) {
    m_loop = loop;
    m_loopCount = count == 0 ? 1 : count;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    m_unscaled = unscaled;
    return *this;
}

void Tween::Advance() {
    m_elapsed += m_unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (IsOver() || m_elapsed < m_delay) return;
    if (!std::exchange(m_hasStarted, true)) Started();
    // A Started handler may have cancelled the tween or destroyed the target.
    if (IsOver()) return;

    const bool returns = m_loop == Loop::PingPong;
    // A trip there and back is two legs, so a count of 3 makes 6; a negative count has no end.
    const float legs = m_loopCount < 0 ? INFINITE : static_cast<float>(m_loopCount * (returns ? 2 : 1));
    // Without a duration even an endless tween is over at its first step, since INFINITE >=
    // INFINITE.
    const float travelled = m_seconds > 0.0f ? (m_elapsed - m_delay) / m_seconds : INFINITE;
    m_isOver = travelled >= legs;

    // The last step sets the end exactly; Repeat(1, 1) would give 0 and throw a finished tween
    // back to its start. On the way, 1.5 legs of a ping-pong give 1 - |1.5 - 1| = 0.5, halfway
    // back.
    float share = returns ? 0.0f : 1.0f;
    if (!m_isOver) share = returns ? 1.0f - std::abs(Repeat(travelled, 2.0f) - 1.0f) : Repeat(travelled, 1.0f);
    m_apply(m_curve.Evaluate(share, share));
    if (m_isOver) Completed();
}

}
