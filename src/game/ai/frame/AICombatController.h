#pragma once

#include "game/combat/hits/CombatController.h"

namespace Velmorian {

/// The engagement of a humanoid non-player fighter, which stays in combat without enemies for as long as it is alerted.
class AICombatController final : public CombatController {
public:
    /// Starts the combat, or ends one that has no enemies.
    void SetIsAlerted(bool alerted);

    bool OnRegisterEnemy(Character* enemy) override;

private:
    void OnEnemiesGone() override;
    void StartCombat();

    bool m_isAlerted = false;
};

}
