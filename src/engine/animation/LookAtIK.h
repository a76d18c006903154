#pragma once

#include "engine/animation/IKSolver.h"

namespace Engine {

/// Turns the head, and with it the upper body or a beast's neck, toward the target. It rests without one.
class LookAtIK final : public IKSolver {
public:
    static void Describe(Type<LookAtIK>& type);

    LookAtIK() : IKSolver(Stage::Spine) {}

    GameObject* Target() const { return m_target; }
    void SetTarget(GameObject* target);
    /// Scales the other two; all are 0..1.
    float Weight() const { return m_weight; }
    void SetWeight(float weight) { m_weight = weight; }
    float HeadWeight() const { return m_headWeight; }
    void SetHeadWeight(float weight) { m_headWeight = weight; }
    float BodyWeight() const { return m_bodyWeight; }
    void SetBodyWeight(float weight) { m_bodyWeight = weight; }

private:
    void FindBones(GameObject& model) override;
    void Solve(GameObject& model) override;

    Ref<GameObject> m_target;
    float m_weight = 1.0f;
    float m_headWeight = 1.0f;
    float m_bodyWeight = 0.5f;
    /// The furthest that the gaze turns, in degrees.
    float m_maxAngle = 60.0f;

    Ref<GameObject> m_head;
};

}
