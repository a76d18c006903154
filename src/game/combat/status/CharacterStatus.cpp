/*
 * Keeps the state shared by timed conditions: whether one is running, when it ends and which
 * particle effect shows it. Subclasses call Begin and AttachEffect, and undo their own changes in
 * OnEnded. Begin only records the end time, so a subclass must poll IsOverdue or end itself.
 */
#include "game/combat/status/CharacterStatus.h"

#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/status/IStatusEffectHandler.h"
#include "game/core/characters/Character.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

bool CharacterStatus::TakesHold(int chance, int resistance) {
    const int chanceRoll = Random::Range(0, 100);
    const int resistanceRoll = Random::Range(0, 100);
    // Both rolls must succeed: chance 30 against resistance 20 needs a first roll below 30 and a
    // second above 20, about 24 percent in all.
    return chanceRoll < chance && resistance < resistanceRoll;
}

void CharacterStatus::OnRemoveEffect() {
    // Clears the flag before OnEnded runs, so a second or nested removal does nothing.
    if (!std::exchange(m_isActive, false)) return;
    StopEffect();
    OnEnded();
}

void CharacterStatus::OnCreate() {
    m_character = GetComponent<Character>();
    if (m_character) m_character->HealthDepleted.Add(this, &CharacterStatus::OnRemoveEffect);
}

void CharacterStatus::Begin(float duration) {
    m_endTime = TimeManager::Time() + duration;
    m_isActive = true;
}

bool CharacterStatus::IsOverdue() const {
    return m_isActive && TimeManager::Time() > m_endTime;
}

bool CharacterStatus::IsCharacterAlive() const {
    return m_character && m_character->Health() > 0;
}

IStatusEffectHandler* CharacterStatus::Handler() const {
    return GetComponent<IStatusEffectHandler>();
}

void CharacterStatus::AttachEffect(CombatVisualEffect* effect, float duration) {
    m_particleEffect = effect ? effect->Play(&Owner(), true, duration + 1.0f) : nullptr;
    // Should it run out first, its pool may give it to another character, whose effect is not ours to stop.
    if (m_particleEffect) m_particleEffect->Expired.Add(this, &CharacterStatus::ForgetEffect);
}

void CharacterStatus::StopEffect() {
    if (m_particleEffect) m_particleEffect->Stop();
}

void CharacterStatus::ForgetEffect() {
    if (m_particleEffect) m_particleEffect->Expired.RemoveAll(this);
    m_particleEffect = nullptr;
}

}
