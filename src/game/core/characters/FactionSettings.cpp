/*
 * Loads the faction table on demand and answers whether one character's faction stands in a given
 * relation to another's.
 */
#include "game/core/characters/FactionSettings.h"

#include "game/core/characters/Character.h"

namespace Velmorian {

void FactionSettings::Faction::Describe(Type<Faction>& type) {
    type.Field("name", &Faction::name);
    type.Field("id", &Faction::id);
}

void FactionSettings::Describe(Type<FactionSettings>& type) {
    type.Field("factions", &FactionSettings::m_factions);
    type.Field("maxID", &FactionSettings::m_maxID);
    type.Field("conflictMasks", &FactionSettings::m_conflictMasks);
    type.Field("allianceMasks", &FactionSettings::m_allianceMasks);
    type.Field("neutralityMasks", &FactionSettings::m_neutralityMasks);
}

const FactionSettings* FactionSettings::Find() {
    static Ref<FactionSettings> cached;  // reads as none again once its Runtime has ended
    // While loading yields nothing, every call tries again.
    if (!cached) cached = Assets::Load<FactionSettings>(PATH);
    return cached;
}

// A Player acting on a Bandit reads row 1, column 4. The row's own length is checked because rows
// may differ in length, and an empty matrix answers false.
bool FactionSettings::Entry(const Matrix& matrix, const Character& a, const Character& b) {
    const size_t row = FactionUtils::GetFactionIndex(a.GetFaction());
    const size_t column = FactionUtils::GetFactionIndex(b.GetFaction());
    return row < matrix.size() && column < matrix[row].size() && matrix[row][column];
}

}
