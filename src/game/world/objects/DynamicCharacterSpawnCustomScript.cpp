#include "game/world/objects/DynamicCharacterSpawnCustomScript.h"

#include "engine/ai/CreatureAI.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void DynamicCharacterSpawnCustomScript::Describe(Type<DynamicCharacterSpawnCustomScript>& type) {
    type.Base<DynamicCharacterSpawn>();
}

void DynamicCharacterSpawnCustomScript::OnCharacterSpawned(Character& character) {
    if (auto* creature = character.GetComponent<CreatureAI>()) StartRoutine(EnableCreatureAI(creature));
}

Routine DynamicCharacterSpawnCustomScript::EnableCreatureAI(Ref<CreatureAI> creature) {
    co_await Seconds(AWAKENING_DELAY);
    if (creature) creature->ResetAI();
}

}
