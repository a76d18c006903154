/*
 * Numbers the factions from 1 and turns them into table positions from 0, so Bandit, the fifth,
 * gets index 4.
 */
#pragma once

namespace Velmorian {

enum class Faction {
    Neutral = 1,
    Player,
    Companion,
    Guard,
    Bandit,
    TownNPC,
    Prey_FarmAnimal,
    Prey_SavanaAnimal,
    Predator_Wolf,
    Prey_ForestRodent,
    Predator_ForestAnimal,
    AggressiveAnimal,
    Predator_Dragon,
};

class FactionUtils {
public:
    /// The faction's row and column in the faction table. Unknown values share Neutral's.
    static constexpr int GetFactionIndex(Faction faction) {
        // The test relies on Neutral being first and Predator_Dragon last; a faction added after
        // it would share index 0 until the bound is moved.
        return faction >= Faction::Neutral && faction <= Faction::Predator_Dragon ? int(faction) - 1 : 0;
    }

    static constexpr bool IsPrey(Faction faction) {
        return faction == Faction::Prey_FarmAnimal || faction == Faction::Prey_SavanaAnimal ||
               faction == Faction::Prey_ForestRodent;
    }
};

}
