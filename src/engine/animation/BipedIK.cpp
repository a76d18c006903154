/*
 * Shifts the hips and bends the limbs toward the goals set for the frame, on bones that FindBones
 * looked up by name.
 */
#include "engine/animation/BipedIK.h"

#include <utility>

#include "engine/animation/Bending.h"
#include "engine/object/GameObject.h"

namespace Engine {

void BipedIK::FindBones(GameObject& model) {
    m_hips = model.FindDescendant("Hips");
    for (int limb = 0; limb < IK_GOAL_COUNT; ++limb)
        m_tips[limb] = model.FindDescendant(BoneNameOf(static_cast<IKGoal>(limb)));
}

void BipedIK::Solve(GameObject&) {
    // Taking the values resets them, even when a bone is missing. The hips move first because they
    // carry the limbs' roots.
    const Vec3 offset = std::exchange(m_hipsOffset, {});
    if (m_hips && offset != Vec3()) m_hips->SetPosition(m_hips->Position() + offset);
    for (int limb = 0; limb < IK_GOAL_COUNT; ++limb) {
        const LimbGoal goal = std::exchange(m_goals[limb], {});
        if (m_tips[limb] && (goal.positionWeight > 0.0f || goal.rotationWeight > 0.0f)) ReachFor(*m_tips[limb], goal);
    }
}

}
