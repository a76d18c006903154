/*
 * Finds the number paired with a clip id by a linear search through two parallel lists.
 */
#include "game/player/motion/AnimationSyncLookup.h"

#include <algorithm>

namespace Velmorian {

void AnimationSyncLookup::Describe(Type<AnimationSyncLookup>& type) {
    type.Field("keys", &AnimationSyncLookup::m_keys);
    type.Field("values", &AnimationSyncLookup::m_values);
}

int AnimationSyncLookup::Lookup(std::string_view clipID, int defaultValue) const {
    // Surplus entries of the longer list are ignored: 3 keys and 2 values make 2 pairs.
    const std::size_t count = std::min(m_keys.size(), m_values.size());
    for (std::size_t i = 0; i < count; ++i)
        if (m_keys[i] == clipID) return m_values[i];
    return defaultValue;
}

}
