/*
 * Refits an axis-aligned box around a posed one.
 */
#include "engine/math/Bounds.h"

namespace Engine {

Bounds Bounds::Transformed(const Pose& pose) const {
    // An empty box has infinite corners, whose centre would be NaN.
    if (IsEmpty()) return {};
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 size = glm::abs(Size() * pose.scale);
    return FromCenter(pose.TransformPoint(Center()),
                      glm::abs(axes[0]) * size.x + glm::abs(axes[1]) * size.y + glm::abs(axes[2]) * size.z);
}

}
