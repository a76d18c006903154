/*
 * When the character's health is depleted, a routine waits, runs the inherited dissolve and then
 * destroys or deactivates the object.
 */
#include "game/combat/feedback/DisolveBodyOnCharacterDeath.h"

#include "game/core/characters/Character.h"

namespace Velmorian {

void DisolveBodyOnCharacterDeath::Describe(Type<DisolveBodyOnCharacterDeath>& type) {
    type.Base<Dissolver>();
    type.Field("destroyDelay", &DisolveBodyOnCharacterDeath::m_destroyDelay);
    type.Field("destroyMode", &DisolveBodyOnCharacterDeath::m_destroyMode);
}

void DisolveBodyOnCharacterDeath::OnCreate() {
    if (auto* character = GetComponent<Character>())
        character->HealthDepleted.Add(this, [this] { StartLastingRoutine(RemoveBodyAsync()); });
}

Routine DisolveBodyOnCharacterDeath::RemoveBodyAsync() {
    // With the default delay of 5 seconds and a dissolve speed of 1, the object goes about 6
    // seconds after the death.
    co_await Seconds(m_destroyDelay);
    co_await DissolveAsync();
    if (m_destroyMode == DestroyMode::Destroy)
        Destroy(Owner());
    else
        Owner().SetActive(false);
}

}
