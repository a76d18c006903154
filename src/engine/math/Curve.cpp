/*
 * Evaluates a keyed curve by binary search, which needs the keys in time order.
 */
#include "engine/math/Curve.h"

#include <algorithm>

#include "engine/math/Math.h"

namespace Engine {

float Curve::Evaluate(float time, float absent) const {
    if (keys.empty()) return absent;
    // The first key later than `time`; at a step, the second key's value therefore holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& previous = *(next - 1);
    const float t = InverseLerp(previous.time, next->time, time);
    return Lerp(previous.value, next->value, smooth ? t * t * (3.0f - 2.0f * t) : t);
}

}
