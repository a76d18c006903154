/*
 * Builds and starts the tweens behind the fade, scale, move and rotate components. PlayTween asks
 * the subclass for a tween through MakeTween, and Play then adds the shared delay, curve and clock
 * and passes the tween's events on to the wired ones. The looping kinds send their tween through
 * Looped on the way.
 */
#include "game/ui/framework/TweenComponents.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"

namespace Velmorian {

void TweenComponent::Describe(Type<TweenComponent>& type) {
    type.Field("time", &TweenComponent::m_time);
    type.Field("delay", &TweenComponent::m_delay);
    type.Field("easing", &TweenComponent::m_easing);
    type.Field("playOnStart", &TweenComponent::m_playOnStart);
    type.Field("unscaledTime", &TweenComponent::m_unscaledTime);
    type.Field("onStart", &TweenComponent::Started);
    type.Field("onComplete", &TweenComponent::Completed);
    type.Message("PlayTween", &TweenComponent::PlayTween);
}

void TweenComponent::Play(Tween& tween, const WiredEvent<>& completed) {
    tween.SetDelay(m_delay).SetCurve(m_easing).SetUnscaled(m_unscaledTime);
    tween.Started.Add(this, [this] { Started(); });
    // The event is captured by reference, not copied, so it must live as long as the tween may
    // complete. A member meets this; a local or temporary would not.
    tween.Completed.Add(this, [&completed] { completed(); });
}

void TweenComponent::OnStart() {
    if (m_playOnStart) PlayTween();
}

Tween& LTFadeIn::MakeTween() {
    return Tween::Alpha(Owner(), 1.0f, Seconds());
}

Tween& LTFadeOut::MakeTween() {
    return Tween::Alpha(Owner(), 0.0f, Seconds());
}

void LTScaleBy::Describe(Type<LTScaleBy>& type) {
    type.Base<TweenComponent>();
    type.Field("amount", &LTScaleBy::m_amount);
}

Tween& LTScaleBy::MakeTween() {
    // The target is worked out from the scale at the moment of the call, so plays add up: with an
    // amount of 0.5, a scale of 1 goes to 1.5 and, on the next play, to 2. The fades aim at a
    // fixed alpha instead.
    return Tween::Scale(Owner(), Owner().LocalScale() + m_amount, Seconds());
}

void LoopingTweenComponent::Describe(Type<LoopingTweenComponent>& type) {
    type.Base<TweenComponent>();
    type.Field("loopCount", &LoopingTweenComponent::m_loopCount);
    type.Field("pingPongLoop", &LoopingTweenComponent::m_pingPongLoop);
}

Tween& LoopingTweenComponent::Looped(Tween& tween, bool restartsForEver) const {
    // A count of 0 becomes endless just when one of the two flags is set; otherwise it is passed
    // on as 0. A count of 3 stays 3 in either mode.
    const bool isEndless = m_loopCount == 0 && (m_pingPongLoop || restartsForEver);
    return tween.SetLoop(m_pingPongLoop && !restartsForEver ? Tween::Loop::PingPong : Tween::Loop::Restart,
                         isEndless ? Tween::ENDLESS : m_loopCount);
}

void LTMoveBy::Describe(Type<LTMoveBy>& type) {
    type.Base<LoopingTweenComponent>();
    type.Field("amount", &LTMoveBy::m_amount);
}

Tween& LTMoveBy::MakeTween() {
    return Looped(Tween::Move(Owner(), Owner().Position() + m_amount, Seconds()));
}

void LTMoveByUI::Describe(Type<LTMoveByUI>& type) {
    type.Base<LoopingTweenComponent>();
    type.Field("amount", &LTMoveByUI::m_amount);
    type.Field("onCompleteReversed", &LTMoveByUI::CompletedReversed);
    type.Message("PlayTweenReversed", &LTMoveByUI::PlayTweenReversed);
}

Tween& LTMoveByUI::MoveBy(Vec2 amount) {
    // Reversing does not return to a remembered start but subtracts from the current position.
    // With an amount of 10, x goes from 50 to 60 and back to 50, but a reversed play that comes
    // first ends at 40.
    const Vec2 from = Ref(GetComponent<RectTransform>())->AnchoredPosition();
    return Looped(Tween::MoveAnchored(Owner(), from + amount, Seconds()));
}

void LTRotateBy::Describe(Type<LTRotateBy>& type) {
    type.Base<LoopingTweenComponent>();
    type.Field("axis", &LTRotateBy::m_axis);
    type.Field("amount", &LTRotateBy::m_amount);
    type.Field("loopClamp", &LTRotateBy::m_loopClamp);
}

Tween& LTRotateBy::MakeTween() {
    return Looped(Tween::Rotate(Owner(), m_axis, m_amount, Seconds()), m_loopClamp);
}

}
