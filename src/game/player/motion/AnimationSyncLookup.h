#pragma once

#include "game/Common.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmorian {

/// Tells a defender which of its hit, block or parry animations fits an attacker's clip.
class AnimationSyncLookup final : public Asset {
public:
    static void Describe(Type<AnimationSyncLookup>& type);

    /// The reaction id of the first entry for that clip, else `defaultValue`.
    int Lookup(std::string_view clipID, int defaultValue) const;

private:
    std::vector<std::string> m_keys;
    std::vector<int> m_values;
};

}
