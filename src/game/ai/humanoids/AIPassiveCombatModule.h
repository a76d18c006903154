#pragma once

#include "engine/ai/WorkingMemory.h"
#include "game/ai/frame/EngagementModule.h"

namespace Velmorian {

/// The mind of a townsperson, who never fights: it registers whoever threatens it like any fighter, so that the
/// threat counts as being in combat, and remembers whom to run from as "pursuer". Its tree decides when to flee and to
/// panic. The body needs a Character and a CombatController.
class AIPassiveCombatModule final : public EngagementModule {
public:
    bool IsFleeing() const;
    bool IsPanicked() const;
    void SetIsPanicked(bool panicked);
    float PanickedDuration() const;

    /// An enemy or a neutral who hits it becomes its pursuer, in place of any other. The dead take no new opponent.
    void OnHit(Character* attacker) override;
    /// As a hit, when it sees the attacker, by what it last detected or by its "VisualSensor" now.
    void OnWitnessAttack(Character* attacker);
    /// Keeps the enemies in view, and neutrals too while it flees or panics; fills an empty pursuer from them.
    void OnValidateOpponents() override;
    /// Panics for "panickedDuration" seconds from now; a second call starts again.
    void OnBeginPanicking();
    void ClearPursuer();
    /// Also puts out its hitboxes, so that the corpse takes no more hits.
    void OnDead() override;

protected:
    void OnInitialize() override;
    void OnBeforeTick() override;
    bool Accepts(const Character& detected) const override;

private:
    bool Sees(const GameObject& object);

    float m_panickEndTime = 0.0f;
    AspectList m_sighted;
};

}
