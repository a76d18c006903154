#pragma once

#include "game/Common.h"

namespace Velmorian {

/// How squarely the body faces the point, from 1 dead ahead to -1 straight behind, height counted. Rounding never takes
/// it past either end, and a point at the body's own position counts as ahead.
inline float FacingDot(const GameObject& self, Vec3 target) {
    const Vec3 toTarget = target - self.Position();
    if (LengthSquared(toTarget) <= 0.0f) return 1.0f;
    return Clamp(Dot(toTarget / Length(toTarget), self.Forward()), -1.0f, 1.0f);
}

/// Whether the point lies on the body's right, or straight ahead or behind.
inline bool IsOnRight(const GameObject& self, Vec3 target) {
    return self.InverseTransformPoint(target).x >= 0.0f;
}

}
