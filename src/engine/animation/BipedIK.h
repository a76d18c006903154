#pragma once

#include <array>

#include "engine/animation/IKSolver.h"
#include "engine/animation/LimbGoal.h"

namespace Engine {

/// Moves a person's hips, then bends arms and legs to their goals. What is set holds for one frame.
class BipedIK final : public IKSolver {
public:
    BipedIK() : IKSolver(Stage::Limbs) {}

    void SetGoal(IKGoal limb, const LimbGoal& goal) { m_goals[static_cast<int>(limb)] = goal; }
    /// In the world.
    void SetHipsOffset(Vec3 offset) { m_hipsOffset = offset; }

private:
    void FindBones(GameObject& model) override;
    void Solve(GameObject& model) override;

    std::array<LimbGoal, IK_GOAL_COUNT> m_goals;
    Vec3 m_hipsOffset;

    Ref<GameObject> m_hips;
    std::array<Ref<GameObject>, IK_GOAL_COUNT> m_tips;
};

}
