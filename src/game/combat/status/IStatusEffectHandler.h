#pragma once

#include "game/Common.h"

namespace Velmorian {

class Character;

/// What a character does while it is stunned, slowed or knocked down; without one on its object it is immune.
/// A Begin that gives false refuses the condition; every other is followed by exactly one End.
class IStatusEffectHandler {
public:
    virtual ~IStatusEffectHandler() = default;

    virtual bool OnStunBegin(Character* attacker) = 0;
    virtual void OnStunEnd() = 0;
    virtual bool OnSlowDownBegin(Character* attacker, int percentage) = 0;
    virtual void OnSlowDownEnd() = 0;
    virtual bool OnKnockDownBegin(Character* attacker, Vec3 awayFrom) = 0;
    virtual void OnKnockDownEnd() = 0;
};

}
