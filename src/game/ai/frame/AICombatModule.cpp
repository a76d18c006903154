/*
 * Links a fighter's combat controller, its working memory and its animator. Alarms, hits and lost
 * targets become either a registered opponent or a place to investigate. The memory's go-to flag
 * then holds the controller's alert, and the resulting combat state decides which stance is
 * requested.
 */
#include "game/ai/frame/AICombatModule.h"

#include "engine/ai/WorkingMemory.h"
#include "engine/animation/Animator.h"
#include "game/ai/frame/AICombatController.h"
#include "game/ai/frame/AINames.h"
#include "game/ai/frame/SquadMember.h"
#include "game/core/characters/Character.h"
#include "game/core/characters/RPGUtils.h"

namespace Velmorian {

bool AICombatModule::IsInCombatStance() const {
    return Memory().GetBool(AIKey::IS_IN_COMBAT_STANCE);
}

void AICombatModule::SetIsInCombatStance(bool inStance) {
    Memory().Set(AIKey::IS_IN_COMBAT_STANCE, inStance);
}

bool AICombatModule::IsOpponentInFollowRange(const Character* character, std::optional<Vec3> anchor,
                                             float maxFollowDistance) {
    if (!character) return false;
    if (maxFollowDistance <= 0.0f || !anchor) return true;
    // Squares are compared to spare a root: an offset of (18, 0, 24) gives 900, just within a
    // distance of 30.
    return LengthSquared(character->Owner().Position() - *anchor) <= maxFollowDistance * maxFollowDistance;
}

std::optional<Vec3> AICombatModule::GetWanderAnchor() const {
    return Memory().Get(AIKey::WANDER_ANCHOR).AsPosition();
}

void AICombatModule::OnInvestigateArea(Vec3 area) {
    m_alertableController->SetIsAlerted(true);
    // PublishCombatState copies this flag into the alert, so without it the next publish would
    // drop the alert raised above.
    SetGoToLastKnowPosition(true);
    Memory().Set(AIKey::LAST_KNOWN_OPPONENT_POSITION, area);
}

void AICombatModule::OnAssistanceRequested(GameObject* opponent) {
    if (opponent) ReactTo(opponent->GetComponent<Character>());
}

void AICombatModule::OnInitialize() {
    EngagementModule::OnInitialize();
    m_alertableController = Body().GetComponent<AICombatController>();
    for (const MemoryKey key : {AIKey::IS_IN_COMBAT, AIKey::IS_DODGING, AIKey::IS_HIT}) Memory().Set(key, false);
}

void AICombatModule::HandleCombatStarted() {
    auto* member = Body().GetComponent<SquadMember>();
    if (member && !IsDead()) member->RequestAssistance(Opponent());
}

bool AICombatModule::Accepts(const Character& detected) const {
    return RPGUtils::AreCharactersEnemies(m_character, &detected) &&
           IsOpponentInFollowRange(&detected, GetWanderAnchor(), Memory().GetFloat(AIKey::MAX_FOLLOW_DISTANCE));
}

void AICombatModule::PublishCombatState() {
    // The alert goes first because changing it can start or end combat, and the next line
    // publishes the outcome.
    m_alertableController->SetIsAlerted(GoToLastKnowPosition());
    SetIsInCombat(m_alertableController->IsInCombat());
}

void AICombatModule::RequestStance() const {
    if (!m_animator) return;
    const auto request = [this](Name trigger, bool isWanted) {
        // Resetting an unwanted trigger keeps a request that was never consumed from firing later.
        // The two conditions below exclude each other, so at most one trigger is set.
        isWanted ? m_animator->SetTrigger(trigger) : m_animator->ResetTrigger(trigger);
    };
    request(AIParameter::ENTER_EXPLORATION, !IsInCombat() && IsInCombatStance() && !GoToLastKnowPosition());
    request(AIParameter::ENTER_COMBAT, IsInCombat() && !IsInCombatStance());
}

bool AICombatModule::ReactTo(Character* stranger) {
    if (IsDead() || !RPGUtils::IsAllowedToDoDamage(stranger, m_character)) return false;
    if (IsInCombat()) {
        OnRegisterOpponent(stranger);
    } else {
        OnInvestigateArea(stranger->Owner().Position());
    }
    return true;
}

void AICombatModule::ReactAsEnemyTo(Character* attacker) {
    // Read before ReactTo, which may itself raise the alert and start combat. A fighter that was
    // only just roused goes to look instead of turning on the attacker.
    const bool wasInCombat = IsInCombat();
    if (ReactTo(attacker) && wasInCombat) TurnOnWhileWaiting(attacker);
}

void AICombatModule::ValidateOpponentsAndPursue() {
    if (IsDead()) return;
    // Remembered from before validation, which may drop the target. If another target takes its
    // place, there is nothing to investigate.
    const Ref<Character> formerTarget = m_combatController->CurrentTarget();
    ValidateOpponents(false);
    if (formerTarget && !m_combatController->CurrentTarget()) OnInvestigateArea(formerTarget->Owner().Position());
}

}
