#pragma once

#include "game/Common.h"
#include "game/core/characters/DamageTypes.h"

namespace Velmorian {

class Character;

/// One hit; the argument of the message "OnHitByAttack", which the struck character's object gets after the damage.
struct AttackHitInfo {
    /// Draws the two stagger rolls and finds the side that the attacker stands on.
    static AttackHitInfo Roll(Character& attacker, Character& defender, Vec3 position, Quat rotation,
                              bool canBeBlocked);

    Ref<Character> attacker;
    Vec3 position;  ///< Where the hit and block effects play.
    Quat rotation;
    AttackDirection direction = AttackDirection::Front;
    bool canStagger = false;
    bool canBeBlocked = false;
};

}
