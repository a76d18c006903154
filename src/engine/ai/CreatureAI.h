#pragma once

#include <functional>

#include "engine/math/Math.h"
#include "engine/object/Component.h"

namespace Engine {

enum class AttackerKind { Player, Creature, Other };

class CreatureAI;

/// Where the game joins in with what creatures decide. Any of them may be left empty.
struct CreatureAIHooks {
    /// A creature has just gone for a target that it had not been fighting.
    std::function<void(CreatureAI& creature, GameObject& target)> engaged;
    /// A creature gives up its chase of the target, right before it goes back to how it was.
    std::function<void(CreatureAI& creature, GameObject& target)> gaveUpChase;
    /// Who fired the shot that struck a creature, or none.
    std::function<GameObject*(GameObject& shot)> shooterOf;
    /// Whether a creature may go for, or keep on at, what its senses found.
    std::function<bool(const CreatureAI& creature, const GameObject& target)> canTarget;
};

/// The mind of a creature that runs its own detection, chase and attack instead of a behaviour tree.
/// This is what the rest of the game asks of one, when it finds one on a character's root.
class CreatureAI : public Component {
public:
    /// Layers of the damaging object in a damage call: a character that strikes, and a shot that was fired.
    static constexpr int STRIKER_LAYER = 10;
    static constexpr int SHOT_LAYER = 18;

    static CreatureAIHooks& Hooks() {
        static CreatureAIHooks hooks;
        return hooks;
    }

    /// Makes it react to a hit and turn on the attacker, which may be none. Its character has lost the health already.
    virtual void Damage(int amount, AttackerKind kind, GameObject* attacker, int force = 100,
                        bool isCritical = false) = 0;

    /// May be none.
    virtual GameObject* CurrentTarget() const = 0;
    virtual void SetCurrentTarget(GameObject* /*target*/) {}
    virtual bool IsFrozen() const { return false; }
    virtual void SetFrozen(bool frozen) = 0;
    virtual float WalkSpeed() const { return 0.0f; }
    virtual float RunSpeed() const { return 0.0f; }
    virtual void SetRunSpeed(float /*speed*/) {}
    /// 0: its animator's "Speed" tells whether it moves; 1: its navigation agent's velocity does.
    virtual int AnimationMode() const { return 0; }
    virtual Vec3 AgentVelocity() const { return Vec3(0.0f); }
    virtual bool IsNavigationAgentEnabled() const = 0;
    virtual void SetNavigationAgentEnabled(bool enabled) = 0;
    virtual void StopMovement() = 0;
    virtual void ResumeMovement() = 0;
    virtual void EnterDeadState() = 0;
    /// Makes the place where it stands now the centre of its wandering.
    virtual void RefreshWanderPosition() = 0;
    /// Drops its target and goes home to idle, also while it is inactive.
    virtual void ReturnToDefaultState() {}
    /// Starts its mind afresh where it stands, awake.
    virtual void ResetAI() {}
};

}
