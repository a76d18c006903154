#pragma once

#include <string_view>

#include "game/ai/frame/AICombatModule.h"
#include "game/ai/frame/AttackSlotBooking.h"

namespace Velmorian {

/// The combat module of a sword-and-shield fighter: it holds an attack slot while its opponent is busy with it, and
/// announces attacks and blocks.
class AIMeleeCombatModule : public AICombatModule {
public:
    /// Tells the opponent which attack is coming.
    void OnAttackStart(std::string_view clipID) const;
    /// Holds "doBlock" for two frames, in which the tree may raise the block of that id; -1 for an unknown attack.
    Routine OnAttemptBlock(int blockID);
    /// Pays for a block, as far as the energy lasts.
    void OnBlocking() const;

    void OnHit(Character* attacker) override { ReactTo(attacker); }
    void OnDead() override;

protected:
    void OnBeforeTick() override;
    void OnDestroy() override;
    void HandleTargetChanged() override;

    /// Whether it may hold an attack slot on its opponent.
    virtual bool MayAttack() const { return IsEngagedWithOpponent(); }

private:
    AttackSlotBooking m_attackSlot;
};

/// A hostile one: it picks fights with whom it sees, and turns on whoever hits it while it waits its turn.
class AIEnemyMeleeCombatModule final : public AIMeleeCombatModule {
public:
    void OnValidateOpponents() override { ValidateOpponentsAndPursue(); }
    void OnHit(Character* attacker) override;
};

}
