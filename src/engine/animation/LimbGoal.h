#pragma once

#include "engine/math/Math.h"

namespace Engine {

enum class IKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

inline constexpr int IK_GOAL_COUNT = 4;

/// Where an ankle or wrist should be, in the world. The weights run from 0 (as animated) to 1.
struct LimbGoal {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
};

}
