#pragma once

#include "engine/ai/ActionNodes.h"
#include "engine/ai/Expression.h"
#include "game/Common.h"

#include <optional>

// The dragon's tree nodes: its six attacks, and the places it walks to before a bite or a tail sweep.
namespace Velmorian {

/// Plays one attack: it sets "AttackID" and fires "Attack" once the attack may start, and then runs for
/// `TransitionLength` seconds and for as long as the animator holds "IsAttacking". The opponent is needed only to
/// start. Left early, it skips OnAttackEnd.
class DragonAttack : public AnimatorNode {
public:
    static void Describe(Type<DragonAttack>& type);

    Expression TransitionLength;

    /// Seen from above.
    static float CalculateDistanceToTarget(Vec3 self, Vec3 target);
    /// Whether the facing dot towards the target lies within the tolerances, both included.
    static bool IsFacingTarget(const GameObject& self, const GameObject& target, float minTolerance,
                               float maxTolerance);

protected:
    virtual bool CanInitiateAttack(const AIRig& agent) const = 0;
    virtual int GetAnimationID(const AIRig& agent) const = 0;
    virtual void OnAttackBegin(AIRig& /*agent*/) {}
    virtual void OnAttackUpdate(AIRig& /*agent*/) {}
    virtual void OnAttackEnd(AIRig& /*agent*/) {}
    /// Evaluates the attack's own parameters when the node is entered.
    virtual void ReadParameters(const AIRig& /*agent*/) {}

    static GameObject* OpponentOf(const AIRig& agent);

private:
    void OnStart(AIRig& agent) final;
    NodeResult OnExecute(AIRig& agent) final;

    float m_startTime = 0.0f;
    float m_transitionLength = 0.0f;
    bool m_hasStarted = false;
};

/// An attack that needs the opponent within a band of distance, and within a span of facing.
class DragonRangedAttack : public DragonAttack {
public:
    static void Describe(Type<DragonRangedAttack>& type);

    Expression MinHitRange;
    Expression MaxHitRange;

protected:
    DragonRangedAttack(float minFacing, float maxFacing) : m_minFacing(minFacing), m_maxFacing(maxFacing) {}
    bool CanInitiateAttack(const AIRig& agent) const override;
    void ReadParameters(const AIRig& agent) override;

    float m_minHitRange = 0.0f;
    float m_maxHitRange = 0.0f;

private:
    float m_minFacing;
    float m_maxFacing;
};

/// A snap of the jaws at an opponent ahead.
class DragonBiteAttack final : public DragonRangedAttack {
public:
    static void Describe(Type<DragonBiteAttack>& type);
    DragonBiteAttack() : DragonRangedAttack(0.6f, 1.0f) {}

    Expression AnimationID;

private:
    int GetAnimationID(const AIRig&) const override { return m_animationID; }
    void ReadParameters(const AIRig& agent) override;

    int m_animationID = 0;
};

/// A lash of the tail at an opponent behind.
class DragonRearTailAttack final : public DragonRangedAttack {
public:
    static void Describe(Type<DragonRearTailAttack>& type);
    DragonRearTailAttack() : DragonRangedAttack(-1.0f, 0.0f) {}

    Expression AnimationID;

private:
    int GetAnimationID(const AIRig&) const override { return m_animationID; }
    void ReadParameters(const AIRig& agent) override;

    int m_animationID = 0;
};

/// A sweep of the tail to the side on which the opponent stands.
class DragonTailAttack final : public DragonRangedAttack {
public:
    static void Describe(Type<DragonTailAttack>& type);
    DragonTailAttack() : DragonRangedAttack(-0.7f, 0.7f) {}

    Expression RightSideAnimationID;
    Expression LeftSideAnimationID;

private:
    int GetAnimationID(const AIRig& agent) const override;
    void ReadParameters(const AIRig& agent) override;

    int m_rightSideAnimationID = 0;
    int m_leftSideAnimationID = 0;
};

/// An attack that needs only an opponent; with `turnsHeadAway` the head stops following it meanwhile.
class DragonSpecialAttack : public DragonAttack {
public:
    static void Describe(Type<DragonSpecialAttack>& type);

    Expression AnimationID;

protected:
    explicit DragonSpecialAttack(bool turnsHeadAway) : m_turnsHeadAway(turnsHeadAway) {}

private:
    bool CanInitiateAttack(const AIRig& agent) const override { return OpponentOf(agent) != nullptr; }
    int GetAnimationID(const AIRig&) const override { return m_animationID; }
    void ReadParameters(const AIRig& agent) override;
    void OnAttackBegin(AIRig& agent) override;
    void OnAttackEnd(AIRig& agent) override;

    bool m_turnsHeadAway;
    int m_animationID = 0;
    bool m_wasHeadIKActive = false;
};

/// The tail swung all the way round.
class DragonCircularTailAttack final : public DragonSpecialAttack {
public:
    DragonCircularTailAttack() : DragonSpecialAttack(true) {}
};

/// A ball of fire thrown by the clip's event.
class DragonFireballAttack final : public DragonSpecialAttack {
public:
    DragonFireballAttack() : DragonSpecialAttack(false) {}
};

/// The flame, lit and put out by the clip's events.
class DragonFireBreathAttack final : public DragonSpecialAttack {
public:
    DragonFireBreathAttack() : DragonSpecialAttack(true) {}
};

/// Turns on another enemy at random. Fails on an agent without the dragon's combat module.
class DragonChangeTarget final : public BehaviourNode {
    NodeResult OnExecute(AIRig& agent) override;
};

/// Where to stand to bite: the middle of the band, on the line from the opponent to the dragon, kept within
/// `WanderRange` of the anchor. Fails when the dragon is close enough already, or too close but may not back away.
class DragonChoosePositionForBiteAttack final : public BehaviourNode {
public:
    static void Describe(Type<DragonChoosePositionForBiteAttack>& type);

    Expression Destination;
    Expression MinHitRange;
    Expression MaxHitRange;
    Expression WanderAnchor;
    Expression WanderRange;
    Expression CanMoveBackwards;

private:
    void OnStart(AIRig& agent) override;
    NodeResult OnExecute(AIRig& agent) override;

    Ref<const GameObject> m_wanderAnchor;
    float m_minHitRange = 0.0f;
    float m_maxHitRange = 0.0f;
    float m_wanderRange = 0.0f;
    bool m_canMoveBackwards = false;
};

/// Where to stand to sweep the tail: beside an opponent that is too close, on its right or its left. Fails for one
/// that is far enough already.
class DragonChoosePositionForTailAttack final : public BehaviourNode {
public:
    static void Describe(Type<DragonChoosePositionForTailAttack>& type);

    Expression Destination;
    Expression MinHitRange;

private:
    void OnStart(AIRig& agent) override;
    NodeResult OnExecute(AIRig& agent) override;

    float m_minHitRange = 0.0f;
};

}
