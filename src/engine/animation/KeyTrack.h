#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

class Data;
class Reader;

/// Authored keys of up to four numbers: { { seconds, x, y, z, w }, ... } in order of time. Clips are baked from them.
/// Builders may pack them into one list instead: the count of numbers in a key, then the numbers of all keys.
class KeyTrack {
public:
    enum class Join {
        Straight,
        /// Flows through the keys without overshooting any, so a repeated value is held exactly. Starts and ends at
        /// rest.
        Smooth,
        /// The same, but runs on from the last key into the first.
        SmoothLoop
    };

    static KeyTrack FromContent(const Reader& reader);

    bool IsEmpty() const { return m_keys.empty(); }
    /// Held before the first key and after the last; zero without keys.
    Vec4 Evaluate(float time, Join join) const;

private:
    struct Key {
        float time = 0.0f;
        Vec4 value;
    };

    void Add(std::span<const Data> numbers, const Reader& where);
    Vec4 SlopeAt(std::size_t index, Join join) const;

    std::vector<Key> m_keys;
};

}
