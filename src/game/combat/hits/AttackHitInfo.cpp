/*
 * Builds the record of one hit, fixing its side and its stagger result at the moment of the roll,
 * so that all who receive it see the same outcome.
 */
#include "game/combat/hits/AttackHitInfo.h"

#include "game/core/characters/Character.h"
#include "game/core/utility/Utility.h"

namespace Velmorian {

AttackHitInfo AttackHitInfo::Roll(Character& attacker, Character& defender, Vec3 position, Quat rotation,
                                  bool canBeBlocked) {
    // Both numbers run from 0 to 99 and both tests must pass. A stagger chance of 30 against a
    // resistance of 20 needs a first roll of 0 to 29 and a second of 21 to 99, which is 23.7
    // percent.
    const int chanceRoll = Random::Range(0, 100);
    const int resistanceRoll = Random::Range(0, 100);
    return {
        .attacker = attacker,
        .position = position,
        .rotation = rotation,
        .direction = Utility::FindAttackDirection(attacker.Owner(), defender.Owner()),
        .canStagger =
            chanceRoll < attacker.Stats().StaggerChance() && defender.Stats().StaggerResistance() < resistanceRoll,
        .canBeBlocked = canBeBlocked,
    };
}

}
