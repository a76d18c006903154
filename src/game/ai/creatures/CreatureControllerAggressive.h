#pragma once

#include "game/ai/creatures/CreatureAggressiveAnimationModule.h"
#include "game/ai/creatures/CreatureAggressiveCombatModule.h"
#include "game/ai/creatures/CreatureController.h"

namespace Velmorian {

/// The root component of an aggressive creature, which also hears its squad's calls for help and to flee.
class CreatureControllerAggressive final
    : public CreatureController<CreatureAggressiveCombatModule, CreatureAggressiveAnimationModule> {
public:
    static void Describe(Type<CreatureControllerAggressive>& type);

    void OnAssistanceRequested(GameObject* opponent);
    void OnFlee();

private:
    void OnDead();
};

}
