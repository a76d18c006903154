/*
 * Adds health and energy in ticks. OnUpdate measures game time and calls the virtual
 * RegenerateHealthAndEnergy, which the base class applies to one character and the player's
 * version to each living class. Both take their amounts from HealthRate and EnergyRate, which
 * depend on the combat state. OnStart must have run first, since it looks up the components that
 * the ticks use.
 */
#include "game/core/characters/HealthAndEnergyRegen.h"

#include "game/combat/hits/CombatController.h"
#include "game/core/characters/Character.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/time/TimeManager.h"
#include "game/core/utility/Arithmetic.h"
#include "game/player/motion/PlayerMotionController.h"

namespace Velmorian {

void HealthAndEnergyRegen::Describe(Type<HealthAndEnergyRegen>& type) {
    type.Field("healthRegenRateOutsideCombat", &HealthAndEnergyRegen::m_healthRegenRateOutsideCombat);
    type.Field("energyRegenRateOutsideCombat", &HealthAndEnergyRegen::m_energyRegenRateOutsideCombat);
}

void HealthAndEnergyRegen::OnStart() {
    m_combatController = GetComponent<CombatController>();
    m_character = GetComponent<Character>();
    m_lastRegenTime = TimeManager::Time();
}

void HealthAndEnergyRegen::OnUpdate() {
    constexpr float TICK_SECONDS = 1.0f;
    if (TimeManager::Time() < m_lastRegenTime + TICK_SECONDS) return;
    // Counts from now, not from the moment the tick was due: a tick due at 1.0 but handled at 1.3
    // puts the next at 2.3, and a five-second frame still gives a single tick.
    m_lastRegenTime = TimeManager::Time();
    RegenerateHealthAndEnergy();
}

bool HealthAndEnergyRegen::IsInCombat() const {
    return m_combatController->IsInCombat();
}

int HealthAndEnergyRegen::HealthRate(const ICharacterStats& stats) const {
    // With a statistic of 2 and a minimum of 5 the rate is 5 outside combat and 2 in it; a
    // statistic of 8 gives 8 in both.
    return std::max(stats.HealthRegenRate(), IsInCombat() ? 0 : m_healthRegenRateOutsideCombat);
}

int HealthAndEnergyRegen::EnergyRate(const ICharacterStats& stats) const {
    return std::max(stats.EnergyRegenRate(), IsInCombat() ? 0 : m_energyRegenRateOutsideCombat);
}

void HealthAndEnergyRegen::RegenerateHealthAndEnergy() {
    Character& character = *m_character;
    // Otherwise a tick could bring the dead back above 0.
    if (character.Health() <= 0) return;
    if (character.AllowHealthRegen()) character.Heal(HealthRate(character.Stats()));
    if (character.AllowEnergyRegen()) character.RestoreEnergy(EnergyRate(character.Stats()));
}

void PlayerHealthAndEnergyRegen::OnStart() {
    // The base class looks up the character and the combat controller that the rates need.
    HealthAndEnergyRegen::OnStart();
    m_playerClassManager = GetComponent<PlayerClassManager>();
}

void PlayerHealthAndEnergyRegen::RegenerateHealthAndEnergy() {
    const PlayerClass* current = m_playerClassManager->CurrentClass();
    if (!current) return;
    const auto forOtherLivingClasses = [&](auto action) {
        m_playerClassManager->ForEachClass([&](PlayerClass& other) {
            if (&other != current && !other.IsDead()) action(other);
        });
    };

    // The current class goes through the character, whose events the rest of the game watches.
    if (m_character->AllowHealthRegen() && !(current->controller && current->controller->IsUnderWater())) {
        forOtherLivingClasses(
            [&](PlayerClass& other) { other.SetHealth(SaturatingAdd(other.Health(), HealthRate(other.Stats()))); });
        if (!current->IsDead()) m_character->Heal(HealthRate(current->Stats()));
    }
    if (m_character->AllowEnergyRegen()) {
        forOtherLivingClasses(
            [&](PlayerClass& other) { other.SetEnergy(SaturatingAdd(other.Energy(), EnergyRate(other.Stats()))); });
        if (!current->IsDead()) m_character->RestoreEnergy(EnergyRate(current->Stats()));
    }
}

}
