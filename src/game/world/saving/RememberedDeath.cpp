/*
 * Turns the health event of one scene character into a flag that goes through save records.
 * OnCreate subscribes, the handler sets the flag, Save writes what IsDead answers, and Load sets
 * the flag again and destroys the character.
 */
#include "game/world/saving/RememberedDeath.h"

#include "game/core/characters/Character.h"
#include "game/world/saving/ComponentRecords.h"

namespace Velmorian {

void RememberedDeath::Describe(Type<RememberedDeath>& type) {
    type.Field("character", &RememberedDeath::m_character);
}

void RememberedDeath::OnCreate() {
    // A boss that sleeps until the hero comes has no health yet, which must not pass for a death: only its own
    // death counts.
    Character* character = m_character ? m_character->GetComponent<Character>() : nullptr;
    if (character) character->HealthDepleted.Add(this, &RememberedDeath::HandleHealthDepleted);
}

void RememberedDeath::HandleHealthDepleted(Character& character) {
    // One death is enough: the flag is never cleared here, so the handler unsubscribes at once.
    character.HealthDepleted.Remove(this, &RememberedDeath::HandleHealthDepleted);
    m_isDead = true;
}

bool RememberedDeath::IsDead() const {
    // Without a character object, or a Character on it, the answer is also dead, even if the event
    // never reached this component.
    return m_isDead || !m_character || !m_character->GetComponent<Character>();
}

std::shared_ptr<ComponentStorage> RememberedDeath::Save(SavePass savePass) {
    auto record = MakeStorage<RememberedDeathSaveData>(savePass);
    record->isDead = IsDead();
    return record;
}

void RememberedDeath::Load(const ComponentStorage& storage) {
    const auto* record = dynamic_cast<const RememberedDeathSaveData*>(&storage);
    // A record of another type, or of a living character, changes nothing.
    if (!record || !record->isDead) return;
    m_isDead = true;
    if (m_character) Destroy(*m_character);
}

}
