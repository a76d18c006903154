#pragma once

#include "game/ai/frame/EngagementModule.h"

namespace Velmorian {

/// The mind of a game animal, which never fights. It registers whoever hunts it as an enemy on both sides, so that
/// the hunter is in combat and can target it, and remembers whom to run from as "predator". Its tree decides when to
/// run, to panic and to calm down.
class CreaturePassiveCombatModule final : public EngagementModule {
public:
    bool IsFleeing() const;
    /// A panicked animal takes even a neutral in view for a threat.
    bool IsPanicked() const;
    void SetIsPanicked(bool panicked);
    float PanicDuration() const;
    float PanicEndTime() const;
    void SetPanicEndTime(float time);

    /// Whoever may hurt it becomes its predator, in place of any other.
    void OnHit(Character* attacker) override;
    /// Keeps the enemies in view, and neutrals too while it runs or panics; a first sighting names the predator.
    void OnValidateOpponents() override;
    /// Panics for "panicDuration" seconds from now; a second call starts again.
    void OnStartPanicking();
    void OnStopPanicking();
    void OnKnockDownBegin(Character* attacker);
    /// Also puts out its hitboxes, so that the carcass takes no more blows. Its memory stays as it was.
    void OnDead() override;

private:
    void OnInitialize() override;
    void OnBeforeTick() override;
    bool Accepts(const Character& detected) const override;
    /// It has a predator, never an opponent.
    void HandleTargetChanged() override {}
};

}
