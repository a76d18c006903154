#pragma once

#include "engine/math/Bounds.h"

#include <array>

namespace Engine {

/// What one camera sees in one picture.
struct View {
    View(const Pose& pose, float fieldOfView, float aspect, float nearPlane, float farPlane);

    /// May be true for something just out of sight, never false for something in it.
    bool Sees(const Bounds& bounds) const;
    float DistanceTo(const Bounds& bounds) const { return Distance(position, bounds.ClosestPoint(position)); }

    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Vec2 halfSize;  ///< Of the picture, one metre in front of the camera.
    float nearPlane;
    float farPlane;
    Mat4 viewProjection;

private:
    std::array<Vec4, 6> m_planes;
};

}
