#pragma once

#include "game/combat/hits/CombatController.h"

namespace Velmorian {

/// The hero's engagement. Combat begins with a target and outlasts the last enemy by a delay; prey is never targeted
/// unasked. Its object gets "OnPlayerEnterCombat" and "OnPlayerExitCombat" just before the events.
class PlayerCombatController final : public CombatController {
public:
    static void Describe(Type<PlayerCombatController>& type);

    void SetCurrentTarget(Character* target) override;
    bool OnRegisterEnemy(Character* enemy) override;
    Character* ChooseRandomEnemy() override;

    /// Empties the set and nothing else.
    void ClearEnemies() { m_enemies.clear(); }
    void OnPlayerDeath();

private:
    void OnUpdate() override;
    void OnEnemiesGone() override;
    void EnterCombatIfTargeting();
    void AnnounceCombatEnded();

    float m_combatExitTime = 5.0f;
    float m_timeWhenLostAllEnemies = 0.0f;
};

}
