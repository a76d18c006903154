/*
 * Implements the stepping, damping, angle and rotation helpers. Many of them rest on Normalized,
 * whose zero result for a very short vector marks a missing direction; AngleAxis and LookRotation
 * test for exactly that zero. Arc functions go through the double-precision wrappers, so angles
 * come out alike on different machines.
 */
#include "engine/math/Math.h"
#include "engine/math/Trigonometry.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float TINY = 1e-5f;

template <class T>
T Damp(T from, T to, T& velocity, float smoothTime, float deltaTime) {
    // The floor on smoothTime keeps omega finite when it is zero.
    const float omega = 2.0f / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = from - to;
    // The exact solution of a critically damped spring, so frame length does not change the path
    // to a fixed target. Drift needs the old velocity and must be computed before it is
    // overwritten. From 1 to 0 at rest, with smoothTime 1 and deltaTime 0.5: omega 2, decay 0.368,
    // drift 1, result 0.736.
    const T drift = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - drift * omega) * decay;
    return to + (offset + drift) * decay;
}

Vec3 AnyPerpendicular(Vec3 unit) {
    // Crossing with RIGHT would give almost nothing for a vector close to it, so UP takes over
    // there.
    return Normalized(Cross(unit, std::abs(unit.x) < 0.9f ? RIGHT : UP));
}

}

float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(double(y), double(x)));
}

float Acos(float cosine) {
    return static_cast<float>(std::acos(double(cosine)));
}

float Tan(float radians) {
    return static_cast<float>(std::tan(double(radians)));
}

int ToInt(float value) {
    // This is 2^31, as the largest int has no exact float; casting a float outside int's range is
    // undefined.
    constexpr float LIMIT = 2147483648.0f;
    if (std::isnan(value)) return 0;
    if (value >= LIMIT) return std::numeric_limits<int>::max();
    return value <= -LIMIT ? std::numeric_limits<int>::min() : static_cast<int>(value);
}

bool Approximately(float a, float b) {
    // The equality test also covers equal infinities, whose difference is NaN.
    return a == b || std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

float MoveTowards(float from, float to, float maxDelta) {
    return std::abs(to - from) <= maxDelta ? to : from + Sign(to - from) * maxDelta;
}

float Repeat(float value, float length) {
    // For -30 and 360 the floor is -1, giving 330. Rounding can make a tiny negative value come
    // out as `length` itself.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20. A half turn is always +180.
    return delta > 180.0f ? delta - 360.0f : delta;
}

float MoveTowardsAngle(float from, float to, float maxDelta) {
    const float delta = DeltaAngle(from, to);
    // Steps are not wrapped: from 350 towards 10 by 15 gives 365, and the next call returns 10.
    return std::abs(delta) <= maxDelta ? to : from + Sign(delta) * maxDelta;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > TINY ? v / length : Vec3();
}

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > TINY ? v / length : Vec2();
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return LengthSquared(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = Distance(from, to);
    return distance <= maxDistance || distance == 0.0f ? to : from + (to - from) * (maxDistance / distance);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return v - unit * Dot(v, unit);
}

float Angle(Vec3 a, Vec3 b) {
    if (LengthSquared(a) * LengthSquared(b) < 1e-30f) return 0.0f;
    // Both arguments carry the factor |a||b|, so the inputs need not be unit length, and precision
    // holds near 0 and 180 where an arc cosine loses it.
    return Atan2(Length(Cross(a, b)), Dot(a, b)) * RAD_TO_DEG;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Opposite vectors have a zero cross product, and Sign(0) is +1, so they give +180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

float YawOf(Vec3 direction) {
    return direction.x == 0.0f && direction.z == 0.0f ? 0.0f : Atan2(direction.x, direction.z) * RAD_TO_DEG;
}

Quat Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, UP) * AngleAxis(pitch, RIGHT) * AngleAxis(roll, FORWARD);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 forward = rotation * FORWARD;
    const Vec3 right = rotation * RIGHT;
    const float level = Length(Flat(forward));
    const float pitch = Atan2(-forward.y, level) * RAD_TO_DEG;

    // Looking straight up or down, yaw and roll are one turn; it is given as yaw.
    const bool vertical = level < 1e-4f;
    // A vertical forward has no usable heading, so the right vector supplies it; that one points
    // to 90 at zero yaw, hence the subtraction.
    const float yaw = vertical ? YawOf(right) - 90.0f : YawOf(forward);
    const float roll = vertical ? 0.0f : Atan2(right.y, (rotation * UP).y) * RAD_TO_DEG;

    // -30 becomes 330, but a rounding error such as -0.00005 becomes 0 rather than nearly 360.
    const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360.0f : std::max(angle, 0.0f); };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    const Vec3 x = Normalized(Cross(up, z));
    // With `up` along the direction there is no sideways axis to build from, so the shortest turn
    // from FORWARD is used.
    if (x == Vec3()) return FromToRotation(FORWARD, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = Dot(a, b);
    // For opposite vectors both parts of the quaternion below shrink to zero, so a half turn about
    // any perpendicular stands in.
    if (cosine < -0.999999f) return AngleAxis(180.0f, AnyPerpendicular(a));
    // Proportional to the half-angle quaternion, so no trigonometry is needed: at 90 degrees, 1
    // and a unit axis normalise to 0.707 each. A zero input gives identity.
    return glm::normalize(Quat(1.0f + cosine, Cross(a, b)));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the weight picks the nearer
    // one.
    return glm::normalize(from * (1.0f - t) + to * (glm::dot(from, to) < 0.0f ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    float cosine = glm::dot(from, to);
    if (cosine < 0.0f) {
        to = -to;
        cosine = -cosine;
    }
    // So close that the sine below would be next to nothing: a straight blend is as good.
    if (cosine > 1.0f - std::numeric_limits<float>::epsilon()) return glm::normalize(from * (1.0f - t) + to * t);
    const float angle = Acos(cosine);
    return glm::normalize((from * std::sin((1.0f - t) * angle) + to * std::sin(t * angle)) / std::sin(angle));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The zero test protects the division when maxDegrees is negative.
    return angle <= maxDegrees || angle == 0.0f ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // The absolute value of w picks the shorter turn, keeping the result within 0..180.
    return 2.0f * Atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RAD_TO_DEG;
}

Vec3 Pose::InverseTransformPoint(Vec3 point) const {
    Vec3 local = Inverse(rotation) * (point - position);
    // A zero scale flattened this axis and cannot be undone, so the coordinate becomes 0.
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] == 0.0f ? 0.0f : local[axis] / scale[axis];
    return local;
}

Mat4 Pose::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}

Pose operator*(const Pose& parent, const Pose& child) {
    return {parent.TransformPoint(child.position), parent.rotation * child.rotation, parent.scale * child.scale};
}

}
