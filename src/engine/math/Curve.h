#pragma once

#include <vector>

namespace Engine {

/// A value keyed over time, held flat before the first key and after the last.
/// In content: a number, or { { time, value }, ..., smooth = true }.
struct Curve {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };

    std::vector<Key> keys;  ///< In order of time; two at one time make a step.
    bool smooth = false;    ///< Eases out of and into each key instead of running straight.

    bool IsEmpty() const { return keys.empty(); }
    /// An empty curve gives `absent`.
    float Evaluate(float time, float absent = 0.0f) const;
};

}
