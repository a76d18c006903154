/*
 * Adds calls for help, flight and death to the messages of the shared controller and hands them to
 * the modules. Each module is looked up and checked separately, so a missing combat module doesn't
 * keep death from the animation module.
 */
#include "game/ai/creatures/CreatureControllerAggressive.h"

namespace Velmorian {

void CreatureControllerAggressive::Describe(Type<CreatureControllerAggressive>& type) {
    using Self = CreatureControllerAggressive;
    type.Base<CreatureController>();
    type.Message("OnAssistanceRequested", &Self::OnAssistanceRequested);
    type.Message("OnFlee", &Self::OnFlee);
    type.Message("OnDead", &Self::OnDead);
}

void CreatureControllerAggressive::OnAssistanceRequested(GameObject* opponent) {
    if (auto* combat = CombatModule()) combat->OnAssistanceRequested(opponent);
}

void CreatureControllerAggressive::OnFlee() {
    if (auto* combat = CombatModule()) combat->OnFlee();
}

void CreatureControllerAggressive::OnDead() {
    if (auto* combat = CombatModule()) combat->OnDead();
    if (auto* animation = AnimationModule()) animation->OnDead();
}

}
