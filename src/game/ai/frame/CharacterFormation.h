#pragma once

#include <vector>

#include "game/Common.h"

namespace Velmorian {

/// Where the hero's companions walk: one offset in the hero's frame for each place in the party.
class CharacterFormation final : public Asset {
public:
    static void Describe(Type<CharacterFormation>& type) { type.Field("positions", &CharacterFormation::m_positions); }

    int Size() const { return static_cast<int>(m_positions.size()); }
    /// Zero for an index outside the list.
    Vec3 GetPosition(int index) const { return index >= 0 && index < Size() ? m_positions[index] : Vec3(0.0f); }

private:
    std::vector<Vec3> m_positions;
};

}
