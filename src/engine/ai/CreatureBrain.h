#pragma once

#include "engine/ai/AIElement.h"
#include "engine/ai/CreatureAI.h"
#include "engine/object/Type.h"

namespace Engine {

class AIRig;
class Animator;

/// From where a chase is measured when the creature decides that it has gone far enough.
enum class ChaseLimit { FromTarget, FromStart };

enum class CreatureState { Idle, Wander, Chase, Attack, Return, Dead };

/// A creature's own small mind. It idles and wanders about its home, goes for whatever its sensor finds, chases it
/// until the chase grows too long, attacks within reach through its animator (whose clips arm the body parts that
/// strike), walks home when it gives up, and lies still once dead.
///
/// It lives on the creature's root, and an AIRig on a child lends it a motor, a navigator and the sensor; the rig's
/// CreatureBrainStep thinks for it in every tick. It writes "IsHunting" and "Speed" on the body's animator and fires
/// its attack, special attack, hit and death triggers there; the rig's working memory shows "creatureState" and
/// "target".
class CreatureBrain final : public CreatureAI {
public:
    static void Describe(Type<CreatureBrain>& type);

    void Damage(int amount, AttackerKind kind, GameObject* attacker, int force = 100, bool isCritical = false) override;
    GameObject* CurrentTarget() const override { return m_target; }
    void SetCurrentTarget(GameObject* target) override;
    bool IsFrozen() const override { return m_isFrozen; }
    void SetFrozen(bool frozen) override { m_isFrozen = frozen; }
    float WalkSpeed() const override { return m_walkSpeed; }
    float RunSpeed() const override { return m_runSpeed; }
    void SetRunSpeed(float speed) override { m_runSpeed = speed; }
    int AnimationMode() const override { return m_animationMode; }
    Vec3 AgentVelocity() const override { return m_velocity; }
    bool IsNavigationAgentEnabled() const override { return m_isAgentEnabled; }
    void SetNavigationAgentEnabled(bool enabled) override { m_isAgentEnabled = enabled; }
    void StopMovement() override { m_isStopped = true; }
    void ResumeMovement() override { m_isStopped = false; }
    void EnterDeadState() override;
    void RefreshWanderPosition() override;
    void ReturnToDefaultState() override;
    void ResetAI() override;

    CreatureState State() const { return m_state; }
    bool IsAwake() const { return m_isAwake; }
    bool IsStopped() const { return m_isStopped; }
    Vec3 Home() const { return m_home; }
    /// How far the chase has gone by the measure of its limit.
    float ChaseDistance() const;

    /// One tick of thought, inside the rig's tick.
    void Think(AIRig& rig);

private:
    void OnCreate() override;
    void OnStart() override;
    /// Moves the places that it keeps along with an origin shift.
    void FollowShift(Vec3 offset);

    void LookOut(AIRig& rig);
    void Wander(AIRig& rig);
    void Chase(AIRig& rig);
    /// Starts the special attack when it is due and the target stands within its range ahead.
    bool TrySpecial(float distance);
    bool IsFacingTarget() const;
    void GoHome(AIRig& rig);
    void Engage(GameObject& target);
    void GiveUp();
    bool IsValidTarget(const GameObject* target) const;
    void Publish(AIRig& rig) const;
    Animator* BodyAnimator();

    // Settings.
    Name m_sensor = "VisualSensor";
    ChaseLimit m_chaseLimit = ChaseLimit::FromTarget;
    float m_maxChaseDistance = 25.0f;
    float m_attackRange = 2.2f;
    float m_attackInterval = 2.0f;
    Name m_attackTrigger = "Attack";
    /// A second attack from afar, such as a throw; none without a trigger.
    Name m_specialTrigger;
    float m_specialMinRange = 6.0f;
    float m_specialMaxRange = 18.0f;
    float m_specialInterval = 8.0f;
    Name m_hitTrigger = "Hit";
    Name m_dieTrigger = "Die";
    float m_walkSpeed = 1.2f;
    float m_runSpeed = 5.0f;
    bool m_canWander = true;
    float m_wanderRadius = 6.0f;
    float m_minWanderPause = 3.0f;
    float m_maxWanderPause = 8.0f;
    /// Seconds between looks for something to go for.
    float m_lookInterval = 0.25f;
    int m_animationMode = 0;
    /// Asleep, it does nothing until its AI is reset.
    bool m_startsAwake = true;

    CreatureState m_state = CreatureState::Idle;
    Ref<GameObject> m_target;
    Ref<Animator> m_animator;
    Vec3 m_home{0.0f};
    Vec3 m_wanderCentre{0.0f};
    Vec3 m_wanderGoal{0.0f};
    Vec3 m_lastPosition{0.0f};
    Vec3 m_velocity{0.0f};
    float m_clock = 0.0f;
    float m_nextLook = 0.0f;
    float m_nextWander = 0.0f;
    float m_nextAttack = 0.0f;
    float m_nextSpecial = 0.0f;
    bool m_isAwake = true;
    bool m_isFrozen = false;
    bool m_isStopped = false;
    bool m_isAgentEnabled = true;
};

/// The step of an AIRig that thinks for the CreatureBrain on its body.
class CreatureBrainStep final : public AIModule {
public:
    static void Describe(Type<CreatureBrainStep>& /*type*/) {}

private:
    void OnInitialize() override;
    void OnBeforeTick() override;

    Ref<CreatureBrain> m_brain;
};

}
