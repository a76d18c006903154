#pragma once

#include "engine/object/Component.h"

namespace Engine {

enum class AttackerKind { Player, Creature, Other };

/// The mind of a creature that runs its own detection, chase and attack instead of a behaviour tree.
/// This is what the rest of the game asks of one, when it finds one on a character's root.
class CreatureAI : public Component {
public:
    /// Makes it react to a hit and turn on the attacker, which may be none. Its character has lost the health already.
    virtual void Damage(int amount, AttackerKind kind, GameObject* attacker, int force = 100,
                        bool isCritical = false) = 0;

    /// May be none.
    virtual GameObject* CurrentTarget() const = 0;
    virtual void SetFrozen(bool frozen) = 0;
    virtual bool IsNavigationAgentEnabled() const = 0;
    virtual void SetNavigationAgentEnabled(bool enabled) = 0;
    virtual void StopMovement() = 0;
    virtual void ResumeMovement() = 0;
    virtual void EnterDeadState() = 0;
    /// Makes the place where it stands now the centre of its wandering.
    virtual void RefreshWanderPosition() = 0;
};

}
