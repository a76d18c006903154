/*
 * Turns a camera pose into axes, a projection and six clipping planes, against which Sees tests
 * boxes.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

View::View(const Pose& pose, float fieldOfView, float aspect, float near, float far)
    : position(pose.position), right(pose.rotation * RIGHT), up(pose.rotation * UP), forward(pose.rotation * FORWARD),
      halfSize(Vec2(aspect, 1.0f) * std::tan(fieldOfView * DEG_TO_RAD / 2.0f)), nearPlane(near), farPlane(far),
      viewProjection(glm::perspectiveLH_NO(fieldOfView * DEG_TO_RAD, aspect, near, far) *
                     glm::translate(glm::mat4_cast(Inverse(pose.rotation)), -position)) {
    // A point is inside when -w <= x, y, z <= w, so each sum or difference of rows is a plane
    // facing inwards.
    const Mat4 rows = glm::transpose(viewProjection);
    m_planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool View::Sees(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 center = bounds.Center(), extents = bounds.Extents();
    return std::ranges::all_of(m_planes, [&](const Vec4& plane) {
        // Tests the box's furthest corner along the plane's normal. Only the sign counts, so the
        // planes need no normalising.
        return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), extents) + plane.w >= 0.0f;
    });
}

}
