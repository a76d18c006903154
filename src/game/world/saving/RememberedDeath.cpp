#include "game/world/saving/RememberedDeath.h"

#include "game/core/characters/Character.h"
#include "game/world/saving/ComponentRecords.h"

namespace Velmorian {

void RememberedDeath::Describe(Type<RememberedDeath>& type) {
    type.Field("character", &RememberedDeath::m_character);
}

bool RememberedDeath::IsDead() const {
    if (m_isDead || !m_character) return true;
    const Character* character = m_character->GetComponent<Character>();
    return !character || character->Health() <= 0;
}

std::shared_ptr<ComponentStorage> RememberedDeath::Save(SavePass savePass) {
    auto record = MakeStorage<RememberedDeathSaveData>(savePass);
    record->isDead = IsDead();
    return record;
}

void RememberedDeath::Load(const ComponentStorage& storage) {
    const auto* record = dynamic_cast<const RememberedDeathSaveData*>(&storage);
    if (!record || !record->isDead) return;
    m_isDead = true;
    if (m_character) Destroy(*m_character);
}

}
