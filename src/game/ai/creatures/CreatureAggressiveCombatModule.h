#pragma once

#include "game/ai/frame/AttackSlotBooking.h"
#include "game/ai/frame/EngagementModule.h"

namespace Velmorian {

class SquadMember;

/// The combat module of a beast that attacks on sight, hunts with its pack, and may flee when it is badly hurt.
/// Its tree ends searches and flights, by clearing "goToLastKnowPosition", "isInCombat" and "shouldFlee".
class CreatureAggressiveCombatModule final : public EngagementModule {
public:
    bool IsFleeing() const;
    /// A panicked creature always wants to flee, and lashes out even at neutral characters.
    bool IsPanicked() const;
    bool AttackOnSight(const Character& opponent) const;

    void OnValidateOpponents() override;
    void OnHit(Character* attacker) override;
    void OnAssistanceRequested(GameObject* opponent) override;
    void OnDead() override;
    void OnFlee();
    void OnStartPanicking();
    void OnStopPanicking();
    void OnKnockDownBegin(Character* attacker);

private:
    void OnInitialize() override;
    void OnBeforeTick() override;
    void OnDestroy() override;
    void HandleTargetChanged() override;
    void HandleCombatEnded() override;
    bool Accepts(const Character& detected) const override;
    void OnOpponentSighted(Character& opponent) override;

    /// Takes up the fight with the stranger, unless the creature is dead or the stranger is a friend.
    void ReactTo(Character* stranger);
    bool MayRollToFlee() const;
    void RollToFlee();

    Ref<SquadMember> m_squadMember;
    AttackSlotBooking m_attackSlot;
};

}
