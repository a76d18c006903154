#pragma once

#include "game/combat/hits/MeleeStatus.h"

namespace Velmorian {

/// The hits of a shield, which cannot be blocked and do no damage of their own.
class ShieldStatus final : public MeleeStatus {
public:
    /// Given defender and attacker, listeners apply damage and report it.
    Event<Character&, Character&, DamageResult&> CustomDamageSolver;

private:
    bool CanBeBlocked() const override { return false; }
    void DealDamage(Character& defender, const AttackHitInfo& hit) override;
};

}
