/*
 * Advances scaled and unscaled time by one frame length, hands out the fixed steps that scaled
 * time has made due, and answers the static Time calls from the shared Clock.
 */
#include "engine/object/Clock.h"

#include "engine/object/Time.h"

namespace Engine {

void Clock::Advance(float seconds) {
    ++frame;
    unscaledDelta = seconds;
    delta = seconds * scale;
    unscaledNow += unscaledDelta;
    now += delta;
}

// Each true answer consumes one step, so a long frame yields several in a row; at scale 0 none
// comes due.
bool Clock::TakeFixedStep() {
    if (!HasReached(now, fixedNow + Time::FixedDelta())) return false;
    fixedNow += Time::FixedDelta();
    return true;
}

float Time::Now() {
    return static_cast<float>(Clock::Get().now);
}

float Time::Delta() {
    return Clock::Get().delta;
}

float Time::UnscaledNow() {
    return static_cast<float>(Clock::Get().unscaledNow);
}

float Time::UnscaledDelta() {
    return Clock::Get().unscaledDelta;
}

int Time::FrameCount() {
    return Clock::Get().frame;
}

float Time::Scale() {
    return Clock::Get().scale;
}

void Time::SetScale(float scale) {
    Clock::Get().scale = std::max(scale, 0.0f);
}

}
