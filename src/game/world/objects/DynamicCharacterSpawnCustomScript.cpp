#include "game/world/objects/DynamicCharacterSpawnCustomScript.h"

#include "engine/ai/CreatureAI.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void DynamicCharacterSpawnCustomScript::Describe(Type<DynamicCharacterSpawnCustomScript>& type) {
    type.Base<DynamicCharacterSpawn>();
}

void DynamicCharacterSpawnCustomScript::OnCharacterSpawned(Character& character) {
    auto* creature = character.GetComponent<CreatureAI>();
    if (!creature) return;
    // It stands still and heeds nobody until its mind starts: a chase begun before would be cut off by the reset.
    creature->SetNavigationAgentEnabled(false);
    StartRoutine(EnableCreatureAI(creature));
}

Routine DynamicCharacterSpawnCustomScript::EnableCreatureAI(Ref<CreatureAI> creature) {
    co_await Seconds(AWAKENING_DELAY);
    if (creature) creature->ResetAI();
}

}
