/*
 * Adds death to the shared messages and passes it to the combat module alone, if there is one.
 */
#include "game/ai/creatures/CreatureControllerPassive.h"

namespace Velmorian {

void CreatureControllerPassive::Describe(Type<CreatureControllerPassive>& type) {
    type.Base<CreatureController>();
    type.Message("OnDead", &CreatureControllerPassive::OnDead);
}

void CreatureControllerPassive::OnDead() {
    if (auto* combat = CombatModule()) combat->OnDead();
}

}
