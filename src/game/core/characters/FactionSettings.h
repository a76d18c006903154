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

    /// A faction by name, for whoever edits the table. The rules read only the matrices.
    struct Faction {
        static void Describe(Type<Faction>& type);

        std::string name;
        int id = 0;
    };

    std::span<const Faction> Factions() const { return m_factions; }

private:
    using Matrix = std::vector<std::vector<bool>>;

    static bool Entry(const Matrix& matrix, const Character& a, const Character& b);

    std::vector<Faction> m_factions{{"Neutral", 1}, {"Player", 2}, {"Companion", 3}};
    int m_maxID = 3;
    Matrix m_conflictMasks;
    Matrix m_allianceMasks;
    Matrix m_neutralityMasks;
};

}
