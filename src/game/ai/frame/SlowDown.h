#pragma once

#include <vector>

#include "engine/ai/WorkingMemory.h"
#include "game/Common.h"

namespace Velmorian {

/// The animator speed, 0..1, of a character that is slowed by so many percent.
inline float SlowedPace(int percentage) {
    return static_cast<float>(100 - Clamp(percentage, 0, 100)) / 100.0f;
}

/// Keeps what the speeds under the keys were in `saved`, and slows them by the pace and then by half.
inline void SlowSpeeds(WorkingMemory& memory, const std::vector<Name>& keys, float pace, std::vector<float>& saved) {
    saved.clear();
    saved.reserve(keys.size());
    for (const Name key : keys) {
        const float speed = saved.emplace_back(memory.GetFloat(key));
        memory.Set(key, speed * pace * 0.5f);
    }
}

/// Gives the speeds back what `SlowSpeeds` kept, and forgets it.
inline void RestoreSpeeds(WorkingMemory& memory, const std::vector<Name>& keys, std::vector<float>& saved) {
    for (std::size_t i = 0; i < saved.size() && i < keys.size(); ++i) memory.Set(keys[i], saved[i]);
    saved.clear();
}

}
