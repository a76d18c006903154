#pragma once

#include "engine/animation/IKSolver.h"

namespace Engine {

/// Bends the spine until an axis of the aim transform points at the target. It rests while either is none.
class AimIK final : public IKSolver {
public:
    static void Describe(Type<AimIK>& type);

    AimIK() : IKSolver(Stage::Spine) {}

    GameObject* Target() const { return m_target; }
    void SetTarget(GameObject* target);
    /// Something that the chest carries.
    GameObject* AimTransform() const { return m_aimTransform; }
    void SetAimTransform(GameObject* aimTransform);
    /// In the aim transform's space.
    Vec3 Axis() const { return m_axis; }
    void SetAxis(Vec3 axis) { m_axis = axis; }
    /// 0 leaves the animation alone, 1 aims exactly.
    float Weight() const { return m_weight; }
    void SetWeight(float weight) { m_weight = weight; }

private:
    void FindBones(GameObject& model) override;
    void Solve(GameObject& model) override;

    Ref<GameObject> m_target;
    Ref<GameObject> m_aimTransform;
    Vec3 m_axis = FORWARD;
    float m_weight = 1.0f;
    /// The furthest that the spine bends, in degrees.
    float m_maxAngle = 65.0f;

    Ref<GameObject> m_spine;
    Ref<GameObject> m_chest;
};

}
