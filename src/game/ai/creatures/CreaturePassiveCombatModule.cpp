/*
 * Tracks who threatens a game animal and how far away it is, and keeps its panic timer, all in
 * working memory where the tree can read it. Sightings and hits both lead to a predator, but a hit
 * replaces the present one while a sighting only fills an empty place. The flee and panic flags
 * feed back into which characters are accepted as threats.
 */
#include "game/ai/creatures/CreaturePassiveCombatModule.h"

#include "engine/ai/WorkingMemory.h"
#include "game/ai/frame/AINames.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/combat/hits/CombatController.h"
#include "game/core/characters/Character.h"
#include "game/core/characters/RPGUtils.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

bool CreaturePassiveCombatModule::IsFleeing() const {
    return Memory().GetBool(AIKey::IS_FLEEING);
}

bool CreaturePassiveCombatModule::IsPanicked() const {
    return Memory().GetBool(AIKey::IS_PANICKED);
}

void CreaturePassiveCombatModule::SetIsPanicked(bool panicked) {
    Memory().Set(AIKey::IS_PANICKED, panicked);
}

float CreaturePassiveCombatModule::PanicDuration() const {
    return Memory().GetFloat(AIKey::PANIC_DURATION);
}

float CreaturePassiveCombatModule::PanicEndTime() const {
    return Memory().GetFloat(AIKey::PANIC_END_TIME);
}

void CreaturePassiveCombatModule::SetPanicEndTime(float time) {
    Memory().Set(AIKey::PANIC_END_TIME, time);
}

void CreaturePassiveCombatModule::OnInitialize() {
    EngagementModule::OnInitialize();
    Memory().Set(AIKey::PREDATOR, {});
    Memory().Set(AIKey::DISTANCE_TO_PREDATOR, INFINITE);
    SetPanicEndTime(0.0f);
}

// The dead too, so that a carcass's panic runs out like any other.
void CreaturePassiveCombatModule::OnBeforeTick() {
    const GameObject* predator = Memory().GetObject(AIKey::PREDATOR);
    // Without a predator the distance is infinite, so the entry never keeps the value of one that
    // is gone.
    Memory().Set(AIKey::DISTANCE_TO_PREDATOR,
                 predator ? CalculateDistanceToTarget(Body().Position(), predator->Position()) : INFINITE);
    SetIsPanicked(TimeManager::Time() < PanicEndTime());
}

bool CreaturePassiveCombatModule::Accepts(const Character& detected) const {
    if (RPGUtils::AreCharactersEnemies(m_character, &detected)) return true;
    // Neutrals count only while the animal is already running or panicked; a calm one ignores
    // them.
    return RPGUtils::AreCharactersNeutral(m_character, &detected) && (IsFleeing() || IsPanicked());
}

void CreaturePassiveCombatModule::OnValidateOpponents() {
    if (IsDead()) return;
    ValidateOpponents(false);
    const Character* target = m_combatController->CurrentTarget();
    // Checked after validation, so the count and target are those left once the opponents have
    // been sorted out. A predator already remembered stays.
    if (!Memory().GetObject(AIKey::PREDATOR) && m_combatController->EnemyCount() > 0 && target)
        Memory().Set(AIKey::PREDATOR, &target->Owner());
}

void CreaturePassiveCombatModule::OnHit(Character* attacker) {
    if (!RPGUtils::IsAllowedToDoDamage(attacker, m_character)) return;
    OnRegisterOpponent(attacker);
    Memory().Set(AIKey::PREDATOR, &attacker->Owner());
}

void CreaturePassiveCombatModule::OnKnockDownBegin(Character* attacker) {
    OnHit(attacker);
    // Set whatever OnHit decided, so the animal falls even when the attacker is not allowed to
    // hurt it.
    Memory().Set(AIKey::IS_KNOCKED_DOWN, true);
}

void CreaturePassiveCombatModule::OnStartPanicking() {
    SetIsPanicked(true);
    SetPanicEndTime(TimeManager::Time() + PanicDuration());
}

void CreaturePassiveCombatModule::OnStopPanicking() {
    SetIsPanicked(false);
    // The end time must be cleared too, or the next tick would set the panic flag again from the
    // time left.
    SetPanicEndTime(0.0f);
}

void CreaturePassiveCombatModule::OnDead() {
    LeaveTheFight();
    for (CharacterHitbox* hitbox : Body().GetComponentsInChildren<CharacterHitbox>()) hitbox->Owner().SetActive(false);
}

}
