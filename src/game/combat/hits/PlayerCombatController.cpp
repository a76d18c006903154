/*
 * Runs the hero's fight on top of the base's list and target: having a target starts combat, while
 * an empty list only starts a countdown. SetCurrentTarget and OnRegisterEnemy both go through
 * EnterCombatIfTargeting, whose check of the combat flag keeps one fight from being announced
 * twice. OnUpdate ends the fight after the delay, OnPlayerDeath at once.
 */
#include "game/combat/hits/PlayerCombatController.h"

#include "game/core/characters/Character.h"
#include "game/core/characters/Faction.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

namespace {

bool IsWorthTargeting(const Character& enemy) {
    return !FactionUtils::IsPrey(enemy.GetFaction());
}

}

void PlayerCombatController::Describe(Type<PlayerCombatController>& type) {
    type.Field("combatExitTime", &PlayerCombatController::m_combatExitTime);
    type.Message("OnPlayerDeath", &PlayerCombatController::OnPlayerDeath);
}

void PlayerCombatController::SetCurrentTarget(Character* target) {
    if (!AcceptTarget(target)) return;
    EnterCombatIfTargeting();
    TargetChanged();
}

bool PlayerCombatController::OnRegisterEnemy(Character* enemy) {
    if (!AddEnemy(enemy)) return false;
    // Not only the first: a wolf that joins a deer which has taken fright at the hero must still start his fight.
    if (!CurrentTarget() && IsWorthTargeting(*enemy)) SetCurrentTarget(enemy);
    EnterCombatIfTargeting();
    return true;
}

Character* PlayerCombatController::ChooseRandomEnemy() {
    Character* chosen = RollEnemy(&IsWorthTargeting);
    // RollEnemy falls back on the first enemy when all are prey, so its result is tested again:
    // two deer give null, not a deer.
    return chosen && IsWorthTargeting(*chosen) ? chosen : nullptr;
}

void PlayerCombatController::OnPlayerDeath() {
    SetIsInCombat(false);
    SetCurrentTarget(nullptr);
    ClearEnemies();
    AnnounceCombatEnded();
}

void PlayerCombatController::OnUpdate() {
    CombatController::OnUpdate();
    if (!m_enemies.empty() || !IsInCombat()) return;
    // With the last enemy lost at 20 and a delay of 5, combat ends on the first update past 25. An
    // enemy registered before then continues the same fight.
    if (TimeManager::Time() > m_timeWhenLostAllEnemies + m_combatExitTime) {
        SetIsInCombat(false);
        SetCurrentTarget(nullptr);
        AnnounceCombatEnded();
    }
}

void PlayerCombatController::OnEnemiesGone() {
    m_timeWhenLostAllEnemies = TimeManager::Time();
}

void PlayerCombatController::EnterCombatIfTargeting() {
    if (IsInCombat() || !CurrentTarget()) return;
    SetIsInCombat(true);
    SendMessage("OnPlayerEnterCombat");
    CombatStarted();
}

void PlayerCombatController::AnnounceCombatEnded() {
    SendMessage("OnPlayerExitCombat");
    CombatEnded();
}

}
