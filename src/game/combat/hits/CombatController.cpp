/*
 * Keeps a list of enemies without duplicates, plus one target, and raises events as they change.
 * Setting a target registers it and registering a first enemy targets it, so the two paths call
 * each other; each stores its own change before calling the other, which ends the recursion.
 * Updates drop the enemies that have been destroyed and replace a target lost that way.
 */
#include "game/combat/hits/CombatController.h"

#include "game/core/characters/Character.h"

#include <algorithm>

namespace Velmorian {

void CombatController::SetCurrentTarget(Character* target) {
    if (AcceptTarget(target)) TargetChanged();
}

bool CombatController::IsRegistered(const Character* enemy) const {
    return enemy && std::ranges::find(m_enemies, enemy, &Ref<Character>::Get) != m_enemies.end();
}

bool CombatController::OnRegisterEnemy(Character* enemy) {
    if (!AddEnemy(enemy)) return false;
    if (EnemyCount() == 1) {
        m_isInCombat = true;
        // When the call came from AcceptTarget, this enemy is the target already, so nothing
        // happens here and TargetChanged follows CombatStarted. Otherwise TargetChanged comes
        // first.
        SetCurrentTarget(enemy);
        CombatStarted();
    }
    return true;
}

bool CombatController::OnUnregisterEnemy(Character* enemy) {
    if (!RemoveEnemy(enemy)) return false;
    if (m_enemies.empty()) OnEnemiesGone();
    return true;
}

Character* CombatController::ChooseRandomEnemy() {
    return RollEnemy([](const Character&) { return true; });
}

void CombatController::OnUpdate() {
    ForgetDestroyedEnemies();
}

void CombatController::OnDestroy() {
    CombatStarted.Clear();
    CombatEnded.Clear();
    TargetChanged.Clear();
}

bool CombatController::AcceptTarget(Character* target) {
    if (target == m_currentTarget || (target && target->Health() <= 0)) return false;
    m_currentTarget = target;
    if (target && !IsRegistered(target)) OnRegisterEnemy(target);
    return true;
}

bool CombatController::AddEnemy(Character* enemy) {
    if (!enemy || enemy->Health() <= 0 || IsRegistered(enemy)) return false;
    m_enemies.emplace_back(enemy);
    return true;
}

bool CombatController::RemoveEnemy(Character* enemy) {
    if (!IsRegistered(enemy)) return false;
    std::erase(m_enemies, enemy);
    // The enemy is off the list by now, so the draw cannot return it. With nobody left the draw
    // gives null, which clears the target before combat ends.
    if (enemy == m_currentTarget) AssignRandomTarget();
    return true;
}

void CombatController::OnEnemiesGone() {
    m_isInCombat = false;
    CombatEnded();
}

Character* CombatController::RollEnemy(bool (*isCandidate)(const Character&)) const {
    Character* first = nullptr;
    std::vector<Character*> candidates;
    candidates.reserve(m_enemies.size());
    for (Character* enemy : m_enemies) {
        // Destroyed enemies read as null until the next update removes them.
        if (!enemy) continue;
        if (!first) first = enemy;
        if (isCandidate(*enemy)) candidates.push_back(enemy);
    }
    // One draw among the candidates, each as likely as the others.
    if (candidates.empty()) return first;
    return candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

// Nobody unregisters a character that is despawned, or unloaded with its tile, in mid-fight.
void CombatController::ForgetDestroyedEnemies() {
    if (std::erase(m_enemies, nullptr) == 0) return;
    if (!m_currentTarget) AssignRandomTarget();
    // The destroyed target already reads as none, so the setter saw no change.
    if (!m_currentTarget) TargetChanged();
    if (m_enemies.empty()) OnEnemiesGone();
}

}
