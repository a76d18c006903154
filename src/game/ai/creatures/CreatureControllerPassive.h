/*
 * Binds the shared controller template to the passive combat and animation modules, leaving only
 * the death message to be handled here.
 */
#pragma once

#include "game/ai/creatures/CreatureController.h"
#include "game/ai/creatures/CreaturePassiveAnimationModule.h"
#include "game/ai/creatures/CreaturePassiveCombatModule.h"

namespace Velmorian {

/// The root component of a game animal.
class CreatureControllerPassive final
    : public CreatureController<CreaturePassiveCombatModule, CreaturePassiveAnimationModule> {
public:
    static void Describe(Type<CreatureControllerPassive>& type);

private:
    void OnDead();
};

}
