#pragma once

#include "game/ai/frame/EngagementModule.h"

#include <optional>

namespace Velmorian {

/// The dragon's engagement: it takes on the enemies it sees within reach of its lair, wakes when they come or strike,
/// searches where it lost them, and keeps the clock and the health marks by which its tree times special attacks and
/// changes of target. Only death takes it out of combat; the tree ends its searches.
class DragonCombatModule final : public EngagementModule {
public:
    /// Special attacks may start 20 to 80 seconds of game time from now.
    void UpdateNextSpecialAttackTime() const;
    /// Turns on another of its enemies, chosen at random, when it has more than one.
    void AssignRandomTarget() const;
    /// A point, or where an object stands; none for anything else.
    std::optional<Vec3> GetWanderAnchor() const;
    /// Within `maxFollowDistance` of the anchor; anywhere without an anchor or with a distance of 0 or less.
    static bool IsOpponentInFollowRange(const Character* character, std::optional<Vec3> anchor,
                                        float maxFollowDistance);

    void OnValidateOpponents() override;
    void OnHit(Character* attacker) override;
    void OnDead() override;

private:
    void OnInitialize() override;
    void OnBeforeTick() override;
    void HandleTargetChanged() override;
    void HandleCombatEnded() override;
    bool Accepts(const Character& detected) const override;
    void OnOpponentSighted(Character& opponent) override;
};

}
