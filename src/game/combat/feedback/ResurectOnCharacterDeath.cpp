/*
 * After the character's death a routine waits, creates the replacement at a randomly picked spawn
 * point and destroys the old object.
 */
#include "game/combat/feedback/ResurectOnCharacterDeath.h"

#include "game/core/characters/Character.h"

namespace Velmorian {

void ResurectOnCharacterDeath::Describe(Type<ResurectOnCharacterDeath>& type) {
    type.Field("spawnPoints", &ResurectOnCharacterDeath::m_spawnPoints);
    type.Field("characterPrefab", &ResurectOnCharacterDeath::m_characterPrefab);
    type.Field("delay", &ResurectOnCharacterDeath::m_delay);
}

void ResurectOnCharacterDeath::OnCreate() {
    if (auto* character = GetComponent<Character>())
        character->HealthDepleted.Add(this, [this] { StartRoutine(ReplaceAsync()); });
}

Routine ResurectOnCharacterDeath::ReplaceAsync() {
    co_await Seconds(m_delay);
    // Without a prefab or spawn points, or when the picked entry is empty, nobody new appears, but
    // the dead object still goes.
    if (m_characterPrefab && !m_spawnPoints.empty())
        if (const GameObject* point = m_spawnPoints[Random::Range(0, int(m_spawnPoints.size()))])
            Instantiate(*m_characterPrefab, point->Position(), point->Rotation());
    // This comes last because the routine and the fields that it reads belong to the object being
    // destroyed.
    Destroy(Owner());
}

}
