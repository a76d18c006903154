#pragma once

#include "game/ai/humanoids/AIMeleeCombatModule.h"

namespace Velmorian {

class ICompanionNPC;
class PlayerController;

/// The combat module of a companion: it always counts as its opponent's match and keeps its slot for the whole fight,
/// drops a lost enemy without looking for it, and comes back from death when the hero's fight is over.
class AICompanionMeleeCombatModule final : public AIMeleeCombatModule {
public:
    void OnValidateOpponents() override;
    /// Full health and energy, and a body that can be bumped into again. Its perception entity stays off, so that
    /// enemies take it on only once it strikes them.
    void OnResurected();

protected:
    bool MayAttack() const override { return true; }
};

/// Tells a companion's tree where its place beside the hero is and how far away he is, whether it follows him or not.
/// The body needs an ICompanionNPC, whose follow offset is a point in the hero's frame.
class AICompanionFollowModule final : public AIModule {
    void OnInitialize() override;
    void OnBeforeTick() override;

    Ref<PlayerController> m_playerController;
    Ref<ICompanionNPC> m_companion;
};

}
