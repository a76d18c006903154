/*
 * Starts combat on an alert or a first enemy, and ends it only once both are gone.
 */
#include "game/ai/frame/AICombatController.h"

namespace Velmorian {

void AICombatController::SetIsAlerted(bool alerted) {
    // Repeating the current state does nothing, so callers may set it every tick.
    if (std::exchange(m_isAlerted, alerted) == alerted) return;
    if (alerted) {
        StartCombat();
    } else if (EnemyCount() == 0) {
        OnEnemiesGone();
    }
}

bool AICombatController::OnRegisterEnemy(Character* enemy) {
    if (!AddEnemy(enemy)) return false;
    if (EnemyCount() == 1) {
        SetCurrentTarget(enemy);
        StartCombat();
    }
    return true;
}

void AICombatController::OnEnemiesGone() {
    // While alerted, losing the last enemy leaves the combat running.
    if (IsInCombat() && !m_isAlerted) CombatController::OnEnemiesGone();
}

void AICombatController::StartCombat() {
    if (IsInCombat()) return;
    SetIsInCombat(true);
    RaiseCombatStartedEvent();
}

}
