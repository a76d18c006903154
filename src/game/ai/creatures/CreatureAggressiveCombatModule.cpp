/*
 * Decides whom an aggressive creature fights, when it searches and when it flees, and publishes
 * this through working memory for its tree. Hits, knock-downs and calls for help all meet in
 * ReactTo, while sightings start combat through OnOpponentSighted. Each tick refreshes panic, the
 * opponent and the attack slot, and then may roll for flight. The slot must follow every change of
 * opponent and be given up on death or destruction.
 */
#include "game/ai/creatures/CreatureAggressiveCombatModule.h"

#include "engine/ai/WorkingMemory.h"
#include "game/ai/frame/AINames.h"
#include "game/ai/frame/SquadMember.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/core/characters/Character.h"
#include "game/core/characters/RPGUtils.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

bool CreatureAggressiveCombatModule::IsFleeing() const {
    return Memory().GetBool(AIKey::IS_FLEEING);
}

bool CreatureAggressiveCombatModule::IsPanicked() const {
    return Memory().GetBool(AIKey::IS_PANICKED);
}

bool CreatureAggressiveCombatModule::AttackOnSight(const Character& opponent) const {
    return RPGUtils::AreCharactersEnemies(m_character, &opponent) ||
           (IsPanicked() && RPGUtils::AreCharactersNeutral(m_character, &opponent));
}

void CreatureAggressiveCombatModule::OnInitialize() {
    EngagementModule::OnInitialize();
    m_squadMember = Body().GetComponent<SquadMember>();
    Memory().Set(AIKey::PANIC_END_TIME, 0.0f);
    Memory().Set(AIKey::NEXT_FLEE_TIME, 0.0f);
}

void CreatureAggressiveCombatModule::OnBeforeTick() {
    // Panic is worked out from its end time on each tick, so it runs out by itself, even on a dead
    // creature. An end time of 0 means no panic.
    Memory().Set(AIKey::IS_PANICKED, TimeManager::Time() < Memory().GetFloat(AIKey::PANIC_END_TIME));
    if (IsDead()) return;

    const bool isActiveTarget = Opponent() && IsEngagedWithOpponent();
    Memory().Set(AIKey::IS_ACTIVE_TARGET, isActiveTarget);
    PublishOpponent();
    if (!Opponent()) return;

    // The slot is held only while the creature is engaged; having an opponent is not enough.
    isActiveTarget ? m_attackSlot.Hold(Memory()) : m_attackSlot.Release(Memory());
    if (MayRollToFlee()) RollToFlee();
}

bool CreatureAggressiveCombatModule::MayRollToFlee() const {
    const WorkingMemory& memory = Memory();
    // A pack member with a leader doesn't roll for itself. Leaders and loners do.
    const bool followsLeader = memory.GetObject(AIKey::SQUAD_LEADER) && !memory.GetBool(AIKey::IS_SQUAD_LEADER);
    return memory.GetBool(AIKey::CAN_FLEE) && !followsLeader && !memory.GetBool(AIKey::SUSPEND_FLEEING) &&
           !memory.GetBool(AIKey::SHOULD_FLEE) && TimeManager::Time() >= memory.GetFloat(AIKey::NEXT_FLEE_TIME);
}

void CreatureAggressiveCombatModule::RollToFlee() {
    // With a flee chance of 30, rolls from 0 to 29 lose the nerve.
    const bool losesNerve = Random::Range(0, 100) < Memory().GetInt(AIKey::FLEE_CHANCE);
    const bool isBadlyHurt = m_character->Health() < m_character->Stats().MaxHealth() / 2;
    // Flight needs both a lost nerve and less than half health, unless panic overrides them: with
    // 200 at most, 99 qualifies and 100 does not. Only a failed roll starts the cooldown; after a
    // success "shouldFlee" itself blocks further rolls.
    if (!(losesNerve && isBadlyHurt) && !IsPanicked()) {
        Memory().Set(AIKey::NEXT_FLEE_TIME, TimeManager::Time() + Memory().GetFloat(AIKey::FLEE_COOLDOWN));
        return;
    }
    OnFlee();
    if (m_squadMember && Memory().GetBool(AIKey::IS_SQUAD_LEADER)) m_squadMember->Flee();
}

void CreatureAggressiveCombatModule::HandleTargetChanged() {
    EngagementModule::HandleTargetChanged();
    m_attackSlot.ChangeOpponent(Memory(), IsDead() ? nullptr : Opponent());
}

void CreatureAggressiveCombatModule::HandleCombatEnded() {
    if (IsDead()) return;
    // A creature in combat that loses its target goes searching and stays in combat. A panicked
    // one drops the fight at once.
    IsInCombat() && !IsPanicked() ? SetGoToLastKnowPosition(true) : SetIsInCombat(false);
}

void CreatureAggressiveCombatModule::OnValidateOpponents() {
    if (!IsDead()) ValidateOpponents(GoToLastKnowPosition());
}

bool CreatureAggressiveCombatModule::Accepts(const Character& detected) const {
    // While fleeing, neutrals are accepted as opponents, but without panic they don't pass
    // AttackOnSight and so start no fight in OnOpponentSighted.
    return AttackOnSight(detected) || (IsFleeing() && RPGUtils::AreCharactersNeutral(m_character, &detected));
}

void CreatureAggressiveCombatModule::OnOpponentSighted(Character& opponent) {
    if (IsInCombat() || !AttackOnSight(opponent)) return;
    SetIsInCombat(true);
    SetGoToLastKnowPosition(false);
    if (m_squadMember) m_squadMember->RequestAssistance(&opponent.Owner());
}

void CreatureAggressiveCombatModule::OnHit(Character* attacker) {
    ReactTo(attacker);
}

void CreatureAggressiveCombatModule::OnAssistanceRequested(GameObject* opponent) {
    if (opponent) ReactTo(opponent->GetComponent<Character>());
}

// It falls whoever threw it, even one that is gone or a friend, but turns only on a foe.
void CreatureAggressiveCombatModule::OnKnockDownBegin(Character* attacker) {
    ReactTo(attacker);
    if (!IsDead()) Memory().Set(AIKey::IS_KNOCKED_DOWN, true);
}

void CreatureAggressiveCombatModule::ReactTo(Character* stranger) {
    if (IsDead() || !RPGUtils::IsAllowedToDoDamage(stranger, m_character)) return;

    // Read before the stranger is registered, so that the branch below rests on the state before
    // this encounter.
    const bool wasInCombat = IsInCombat();
    OnRegisterOpponent(stranger);
    if (wasInCombat) {
        TurnOnWhileWaiting(stranger);
    } else {
        SetIsInCombat(true);
        SetGoToLastKnowPosition(true);
        // If registering yielded no opponent, the search starts from the creature's own position.
        Memory().Set(AIKey::LAST_KNOWN_OPPONENT_POSITION, (Opponent() ? *Opponent() : Body()).Position());
    }
}

void CreatureAggressiveCombatModule::OnFlee() {
    Memory().Set(AIKey::SHOULD_FLEE, true);
}

void CreatureAggressiveCombatModule::OnStartPanicking() {
    Memory().Set(AIKey::IS_PANICKED, true);
    // A second call restarts the full duration: with 5 seconds, calls at 10 and 12 end the panic
    // at 17.
    Memory().Set(AIKey::PANIC_END_TIME, TimeManager::Time() + Memory().GetFloat(AIKey::PANIC_DURATION));
}

void CreatureAggressiveCombatModule::OnStopPanicking() {
    Memory().Set(AIKey::IS_PANICKED, false);
    Memory().Set(AIKey::PANIC_END_TIME, 0.0f);
}

void CreatureAggressiveCombatModule::OnDead() {
    m_attackSlot.ChangeOpponent(Memory(), nullptr);
    EngagementModule::OnDead();
    // The hitbox's whole object is switched off, along with whatever else sits on it.
    for (CharacterHitbox* hitbox : Body().GetComponentsInChildren<CharacterHitbox>()) hitbox->Owner().SetActive(false);
}

void CreatureAggressiveCombatModule::OnDestroy() {
    m_attackSlot.Release(Memory());
}

}
