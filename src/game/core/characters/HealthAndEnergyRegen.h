#pragma once

#include "game/Common.h"

namespace Velmorian {

class Character;
class CombatController;
class ICharacterStats;
class PlayerClassManager;

/// Once a second of game time, restores health and energy of the living Character beside it.
class HealthAndEnergyRegen : public Component {
public:
    static void Describe(Type<HealthAndEnergyRegen>& type);

protected:
    void OnStart() override;
    virtual void RegenerateHealthAndEnergy();

    /// Points per tick: the statistic, which outside combat is raised to this component's minimum.
    int HealthRate(const ICharacterStats& stats) const;
    int EnergyRate(const ICharacterStats& stats) const;

    Ref<Character> m_character;

private:
    void OnUpdate() override;
    bool IsInCombat() const;

    int m_healthRegenRateOutsideCombat = 0;
    int m_energyRegenRateOutsideCombat = 0;

    Ref<CombatController> m_combatController;
    float m_lastRegenTime = 0.0f;
};

/// Regenerates all living classes, shown or not. Nobody regains health under water.
class PlayerHealthAndEnergyRegen final : public HealthAndEnergyRegen {
private:
    void OnStart() override;
    void RegenerateHealthAndEnergy() override;

    Ref<PlayerClassManager> m_playerClassManager;
};

}
