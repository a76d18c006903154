#pragma once

#include "game/combat/status/CharacterStatus.h"
#include "game/core/characters/DamageTypes.h"

namespace Velmorian {

/// Hurts its character at once and then every second. It runs beside every other condition.
class DamageOverTimeStatus : public CharacterStatus {
public:
    /// Starts afresh; the duration is rounded up to whole seconds. `enemyCharacter` carries this component, and
    /// `playerCharacter` is credited with the damage.
    void OnApplyEffect(Character& enemyCharacter, Character* playerCharacter, int damagePerSecond, float duration,
                       CombatVisualEffect* effect);

protected:
    DamageOverTimeStatus(StatusEffect kind, std::string_view name) : m_kind(kind), m_name(name) {}

private:
    // The routine does not survive its object being switched off.
    void OnDisable() override { OnRemoveEffect(); }
    void OnEnded() override { StopAllRoutines(); }
    Routine DoDamageAsync(Ref<Character> victim, Ref<Character> attacker, int damagePerSecond, float duration);

    StatusEffect m_kind;
    std::string_view m_name;
};

class BurnStatus final : public DamageOverTimeStatus {
public:
    BurnStatus() : DamageOverTimeStatus(StatusEffect::Burning, "Burn") {}
};

class PoisonStatus final : public DamageOverTimeStatus {
public:
    PoisonStatus() : DamageOverTimeStatus(StatusEffect::Poisoned, "Poison") {}
};

}
