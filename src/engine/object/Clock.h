#pragma once

#include "engine/object/Runtime.h"

namespace Engine {

/// The state behind Time. Sums are kept in double precision, so that a long game keeps short waits exact.
struct Clock : Service<Clock> {
    void Advance(float seconds);
    /// True as often as physics steps are due in this frame.
    bool TakeFixedStep();
    /// Allows for the rounding of frame lengths: sixty frames of 1/60 s are a second.
    static bool HasReached(double now, double time) { return now + 1e-5 >= time; }

    double now = 0.0;
    double unscaledNow = 0.0;
    double fixedNow = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    int frame = 0;
};

}
