#pragma once

#include <optional>

#include "game/ai/frame/EngagementModule.h"

namespace Velmorian {

class AICombatController;

/// The base of the combat modules of humanoid fighters: they draw and sheathe a weapon, call their squad, look into
/// what alerts them, and pursue only so far from their wander anchor. The body needs an AICombatController.
class AICombatModule : public EngagementModule {
public:
    /// The weapon is in hand.
    bool IsInCombatStance() const;
    void SetIsInCombatStance(bool inStance);

    /// Without an anchor, or with a distance of 0 or less, every character is in range.
    static bool IsOpponentInFollowRange(const Character* character, std::optional<Vec3> anchor,
                                        float maxFollowDistance);
    std::optional<Vec3> GetWanderAnchor() const;

    /// Keeps the fighter alerted until its tree has been there and has cleared "goToLastKnowPosition".
    void OnInvestigateArea(Vec3 area);
    void OnAssistanceRequested(GameObject* opponent) override;

protected:
    void OnInitialize() override;
    void HandleCombatStarted() override;
    bool Accepts(const Character& detected) const override;

    /// Keeps the combat controller's alert and the memory's combat flag in step.
    void PublishCombatState();
    /// Asks the animator to draw or sheathe, in every tick until the clip has done so.
    void RequestStance() const;
    /// Registers a foe while in combat, and else goes to look at it. False, with no reaction, for anybody else.
    bool ReactTo(Character* stranger);
    /// As ReactTo, and one that waits its turn in a fight also turns on whoever hit it.
    void ReactAsEnemyTo(Character* attacker);
    /// Validates as an enemy does: one that loses its target goes to where that was.
    void ValidateOpponentsAndPursue();

private:
    Ref<AICombatController> m_alertableController;
};

}
