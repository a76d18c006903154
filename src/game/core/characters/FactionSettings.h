#pragma once

#include "game/Common.h"

namespace Velmorian {

class Character;

/// Who fights whom. Each matrix is indexed by FactionUtils::GetFactionIndex, the row being the one who acts, and need
/// not be symmetric. An entry that it lacks is false.
class FactionSettings final : public Asset {
public:
    static constexpr std::string_view PATH = "Data/faction_settings";

    static void Describe(Type<FactionSettings>& type);

    /// The game's table; none when the content has none.
    static const FactionSettings* Find();

    bool AreCharactersEnemies(const Character& a, const Character& b) const { return Entry(m_conflictMasks, a, b); }
    bool AreCharactersAllies(const Character& a, const Character& b) const { return Entry(m_allianceMasks, a, b); }
    bool AreCharactersNeutral(const Character& a, const Character& b) const { return Entry(m_neutralityMasks, a, b); }

private:
    using Matrix = std::vector<std::vector<bool>>;

    static bool Entry(const Matrix& matrix, const Character& a, const Character& b);

    Matrix m_conflictMasks;
    Matrix m_allianceMasks;
    Matrix m_neutralityMasks;
};

}
