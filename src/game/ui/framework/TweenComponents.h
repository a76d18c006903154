#pragma once

#include "game/Common.h"

namespace Engine {
class Tween;
}

// Components that fade, move, turn or scale their object, from wherever it is at that moment, when told to or at start.
namespace Velmorian {

class TweenComponent : public Component {
public:
    static void Describe(Type<TweenComponent>& type);

    WiredEvent<> Started;    ///< "onStart"
    WiredEvent<> Completed;  ///< "onComplete"

    void PlayTween() { Play(MakeTween(), Completed); }

protected:
    virtual Tween& MakeTween() = 0;
    /// `completed` is a member of this component.
    void Play(Tween& tween, const WiredEvent<>& completed);
    float Seconds() const { return m_time; }

private:
    void OnStart() override;

    float m_time = 0.0f;
    float m_delay = 0.0f;
    Curve m_easing;  ///< Progress by the share of the time; straight when empty.
    bool m_playOnStart = false;
    bool m_unscaledTime = false;
};

class LTFadeIn final : public TweenComponent {
    Tween& MakeTween() override;
};

class LTFadeOut final : public TweenComponent {
    Tween& MakeTween() override;
};

class LTScaleBy final : public TweenComponent {
public:
    static void Describe(Type<LTScaleBy>& type);

private:
    Tween& MakeTween() override;

    Vec3 m_amount;
};

/// Repeats `loopCount` times; going back and forth, a count of 0 means for ever.
class LoopingTweenComponent : public TweenComponent {
public:
    static void Describe(Type<LoopingTweenComponent>& type);

protected:
    /// `restartsForEver` overrides going back and forth, and makes a count of 0 endless too.
    Tween& Looped(Tween& tween, bool restartsForEver = false) const;

private:
    int m_loopCount = 0;
    bool m_pingPongLoop = false;
};

class LTMoveBy final : public LoopingTweenComponent {
public:
    static void Describe(Type<LTMoveBy>& type);

private:
    Tween& MakeTween() override;

    Vec3 m_amount;
};

class LTMoveByUI final : public LoopingTweenComponent {
public:
    static void Describe(Type<LTMoveByUI>& type);

    WiredEvent<> CompletedReversed;  ///< "onCompleteReversed"

    void PlayTweenReversed() { Play(MoveBy(-m_amount), CompletedReversed); }

private:
    Tween& MakeTween() override { return MoveBy(m_amount); }
    Tween& MoveBy(Vec2 amount);

    Vec2 m_amount;
};

class LTRotateBy final : public LoopingTweenComponent {
public:
    static void Describe(Type<LTRotateBy>& type);

private:
    Tween& MakeTween() override;

    Vec3 m_axis;
    float m_amount = 0.0f;
    bool m_loopClamp = false;
};

}
