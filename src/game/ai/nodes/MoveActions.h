#pragma once

#include "engine/ai/ActionNodes.h"
#include "game/Common.h"

// The nodes that play one fighting move on the body's animator. They fail without an animator.
namespace Velmorian {

/// Raises the block of that id, and succeeds at once.
class BlockAttack final : public AnimatorNode {
public:
    static void Describe(Type<BlockAttack>& type) { type.Field("BlockID", &BlockAttack::BlockID); }

    Expression BlockID;

private:
    NodeResult OnExecute(AIRig& agent) override;
};

/// Fires a trigger, then runs for as long as the animator holds the move's flag.
class TriggeredMove : public AnimatorNode {
public:
    static void Describe(Type<TriggeredMove>& type) {
        type.Field("TransitionLength", &TriggeredMove::TransitionLength);
    }

    /// Seconds that the animator gets to enter the move before its flag is looked at.
    Expression TransitionLength;

protected:
    TriggeredMove(Name trigger, Name flag) : m_trigger(trigger), m_flag(flag) {}

    void OnStart(AIRig& agent) override;
    NodeResult OnExecute(AIRig& agent) override;
    virtual void WhilePlaying(AIRig& /*agent*/) {}

private:
    Name m_trigger;
    Name m_flag;
    float m_transitionEnd = 0.0f;
};

/// A move during which the body keeps turning to a target.
class FacingMove : public TriggeredMove {
public:
    static void Describe(Type<FacingMove>& type);

    Expression FaceTarget;

protected:
    using TriggeredMove::TriggeredMove;

private:
    void WhilePlaying(AIRig& agent) override;
};

class SwordAttack final : public FacingMove {
public:
    SwordAttack();
};

/// A shot, or a spell, from first reach to last follow-through.
class RangedAttack final : public FacingMove {
public:
    RangedAttack();
};

class TauntOpponent final : public FacingMove {
public:
    TauntOpponent();
};

class CreatureAttack final : public TriggeredMove {
public:
    CreatureAttack();
};

/// Dodges in a given direction, or as fits the side on which the opponent stands.
class Dodge final : public TriggeredMove {
public:
    static constexpr float FORWARD = 0.0f;
    static constexpr float BACKWARD = 180.0f;
    static constexpr float SIDE = 90.0f;

    static void Describe(Type<Dodge>& type);

    Dodge();

    /// Backward from an opponent ahead, forward from one behind, and +90 or -90 for one to the right or left.
    static float AngleRelativeTo(const GameObject& body, Vec3 opponent);

    Expression Direction;
    Expression RelativeToOpponent;
    Expression Opponent;

private:
    void OnStart(AIRig& agent) override;
};

}
