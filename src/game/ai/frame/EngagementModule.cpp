/*
 * Links a fighter's combat controller to its working memory. Detected characters become enemies in
 * the controllers of both sides, the controller's choice of target comes back as an event, and the
 * opponent cached from it is what PublishOpponent writes to memory. That method has to be called
 * repeatedly, since distances and health are not updated otherwise. Death undoes the links from
 * the enemies' side and clears the fight from memory.
 */
#include "game/ai/frame/EngagementModule.h"

#include <algorithm>

#include "engine/ai/PerceptionEntity.h"
#include "engine/ai/WorkingMemory.h"
#include "engine/physics/CharacterMover.h"
#include "game/ai/frame/AINames.h"
#include "game/combat/hits/CombatController.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

// An opponent of radius 2 against an own radius of 0.5 gives 1.5. A thinner one gives 0 and never
// a negative value, and without an own mover the opponent's whole radius counts.
float EngagementModule::ExtraBulk(const GameObject& self, const GameObject& opponent) {
    const CharacterMover* theirs = opponent.GetComponent<CharacterMover>();
    if (!theirs) return 0.0f;
    const CharacterMover* own = self.GetComponent<CharacterMover>();
    return std::max(0.0f, theirs->Radius() - (own ? own->Radius() : 0.0f));
}

bool EngagementModule::IsDead() const {
    // A body without a Character counts as dead, so the code behind this test can rely on having
    // one.
    return !m_character || m_character->Health() <= 0;
}

bool EngagementModule::IsInCombat() const {
    return Memory().GetBool(AIKey::IS_IN_COMBAT);
}

void EngagementModule::SetIsInCombat(bool inCombat) {
    Memory().Set(AIKey::IS_IN_COMBAT, inCombat);
}

bool EngagementModule::IsActiveTarget() const {
    return Memory().GetBool(AIKey::IS_ACTIVE_TARGET);
}

bool EngagementModule::GoToLastKnowPosition() const {
    return Memory().GetBool(AIKey::GO_TO_LAST_KNOWN_POSITION);
}

void EngagementModule::SetGoToLastKnowPosition(bool go) {
    Memory().Set(AIKey::GO_TO_LAST_KNOWN_POSITION, go);
}

float EngagementModule::DistanceToOpponent() const {
    return Memory().GetFloat(AIKey::DISTANCE_TO_OPPONENT);
}

void EngagementModule::OnInitialize() {
    AnimatedModule::OnInitialize();
    m_character = Body().GetComponent<Character>();
    m_combatController = Body().GetComponent<CombatController>();
    // The controller is used without a test for null, so the body must have one before this runs.
    m_combatController->TargetChanged.Add(this, &EngagementModule::HandleTargetChanged);
    m_combatController->CombatStarted.Add(this, &EngagementModule::HandleCombatStarted);
    m_combatController->CombatEnded.Add(this, &EngagementModule::HandleCombatEnded);

    // No opponent has been cached yet, so this publishes health 0 and an INFINITE distance as
    // starting values.
    PublishOpponent();
    Memory().Set(AIKey::LAST_KNOWN_OPPONENT_POSITION, Body().Position());
    Memory().Set(AIKey::IS_ACTIVE_TARGET, false);
}

void EngagementModule::HandleTargetChanged() {
    // Keeps a change of target after death from putting an opponent back into memory once OnDead
    // has cleared it.
    if (IsDead()) return;
    m_opponentCharacter = m_combatController->CurrentTarget();
    m_opponent = m_opponentCharacter ? &m_opponentCharacter->Owner() : nullptr;
    m_opponentCombatController = m_opponent ? m_opponent->GetComponent<CombatController>() : nullptr;
    Memory().Set(AIKey::OPPONENT, m_opponent);
}

bool EngagementModule::OnRegisterOpponent(Character* opponent) {
    // False from OnRegisterEnemy can mean that the opponent was already there or that it was
    // refused; IsRegistered tells the two apart.
    if (!m_combatController->OnRegisterEnemy(opponent)) return m_combatController->IsRegistered(opponent);
    // Calls the other controller directly and not its module, so the registration does not bounce
    // back and forth.
    if (auto* theirs = opponent->GetComponent<CombatController>()) theirs->OnRegisterEnemy(m_character);
    return true;
}

void EngagementModule::OnUnregisterOpponent(Character* opponent) {
    if (!m_combatController->OnUnregisterEnemy(opponent)) return;
    if (auto* theirs = opponent->GetComponent<CombatController>()) theirs->OnUnregisterEnemy(m_character);
}

void EngagementModule::ValidateOpponents(bool keepUnseen) {
    m_detectedOpponents.clear();
    for (const DetectedAspect& aspect : Memory().GetAspects(AIKey::DETECTED_CHARACTERS)) {
        Character* detected = aspect.form ? aspect.form->GetComponent<Character>() : nullptr;
        if (detected && Accepts(*detected)) m_detectedOpponents.emplace_back(detected);
    }

    // The enemies to drop are gathered first, because unregistering them inside the loop could
    // change the list being walked.
    m_enemiesToUnregister.clear();
    for (Character* enemy : m_combatController->Enemies()) {
        // With keepUnseen no enemy is dropped here, not even a dead one.
        if (!enemy || keepUnseen) continue;
        // A dead enemy is dropped even while it is still detected.
        if (enemy->Health() <= 0 || std::ranges::count(m_detectedOpponents, enemy, &Ref<Character>::Get) == 0)
            m_enemiesToUnregister.emplace_back(enemy);
    }

    for (Character* opponent : m_detectedOpponents)
        if (OnRegisterOpponent(opponent)) OnOpponentSighted(*opponent);
    // If A was the only enemy and just B is detected now, B has been registered by this point, so
    // the list does not run empty in between.
    for (Character* enemy : m_enemiesToUnregister) OnUnregisterOpponent(enemy);
}

bool EngagementModule::IsEngagedWithOpponent() const {
    const CombatController* theirs = m_opponentCombatController;
    // Also true without any opponent, since there is no controller to ask then.
    return !theirs || theirs->CurrentTarget() == m_character ||
           (theirs->EnemyCount() == 1 && theirs->IsRegistered(m_character));
}

void EngagementModule::PublishOpponent() const {
    WorkingMemory& memory = Memory();
    memory.Set(AIKey::OPPONENT_HEALTH, m_opponentCharacter ? m_opponentCharacter->Health() : 0);
    if (!m_opponent) {
        memory.Set(AIKey::DISTANCE_TO_OPPONENT, INFINITE);
        // Leaves the last known position and the flanking distance as they were, so the place
        // where the opponent was lost remains available.
        return;
    }
    const Vec3 position = Body().Position();
    memory.Set(AIKey::DISTANCE_TO_OPPONENT,
               CalculateDistanceToTarget(position, m_opponent->Position()) - ExtraBulk(Body(), *m_opponent));
    memory.Set(AIKey::DISTANCE_TO_FLANKING_SLOT,
               CalculateDistanceToTarget(position, memory.GetVector(AIKey::FLANKING_SLOT_POSITION)));
    memory.Set(AIKey::LAST_KNOWN_OPPONENT_POSITION, m_opponent->Position());
}

void EngagementModule::TurnOnWhileWaiting(Character* attacker) {
    // Goes by the flag in memory, so the answer is as recent as the last write to it.
    if (!IsActiveTarget()) m_combatController->SetCurrentTarget(attacker);
}

void EngagementModule::OnDead() {
    // Needs this fighter's own list of enemies to reach their controllers. The list itself is not
    // cleared.
    LeaveTheFight();
    SetIsInCombat(false);
    SetGoToLastKnowPosition(false);
    Memory().Set(AIKey::OPPONENT, {});
}

void EngagementModule::LeaveTheFight() {
    // Walks a copy, because an enemy that forgets this fighter may cause changes to the original
    // list during the loop. Entries that are gone are skipped.
    for (Character* enemy : std::vector(m_combatController->Enemies()))
        if (auto* theirs = enemy ? enemy->GetComponent<CombatController>() : nullptr)
            theirs->OnUnregisterEnemy(m_character);

    GameObject& body = Body();
    if (auto* entity = body.GetComponentInChildren<PerceptionEntity>()) entity->SetEnabled(false);
    if (auto* mover = body.GetComponent<CharacterMover>()) mover->SetEnabled(false);
    // Layer and tag are reset too, so that searches that filter by the old ones no longer find the
    // body.
    body.SetLayer(0);
    body.SetTag("Untagged");
}

}
