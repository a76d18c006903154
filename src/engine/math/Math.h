#pragma once

#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Y is up, +Z forward and +X right; angles are degrees. Vectors start as zero, rotations and matrices as identity.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180.0f;
inline constexpr float RAD_TO_DEG = 180.0f / PI;
inline constexpr float INFINITE = std::numeric_limits<float>::infinity();

inline constexpr Vec3 RIGHT{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 UP{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 DOWN{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 FORWARD{0.0f, 0.0f, 1.0f};

/// Unlike std::clamp, defined for min > max: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// +1 for zero.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}
/// For floats, vectors and colours; the factor is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Where the value lies between the two, 0..1; 0 when they coincide.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}
/// Truncates toward zero, saturating at the ends of int; NaN gives 0.
int ToInt(float value);
bool Approximately(float a, float b);
float MoveTowards(float from, float to, float maxDelta);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// The shortest turn between two headings, -180..180.
float DeltaAngle(float from, float to);
float MoveTowardsAngle(float from, float to, float maxDelta);
/// A critically damped approach that takes about `smoothTime`; `velocity` carries its state between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float LengthSquared(Vec3 v) {
    return Dot(v, v);
}
inline float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
/// The vector without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0.0f, v.z};
}
/// Zero stays zero.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// 0..180; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
/// -180..180; about UP, a turn to the right is positive.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis = UP);
/// The heading of a direction: 0 along +Z, 90 along +X.
float YawOf(Vec3 direction);

/// Rolls, then pitches (positive looks down), then yaws.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
/// Pitch, yaw and roll, each 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Identity for a zero direction; a direction along `up` is fine too.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Of a unit quaternion.
inline Quat Inverse(Quat rotation) {
    return {rotation.w, -rotation.x, -rotation.y, -rotation.z};
}
/// Both take the short way, clamp the factor and give a unit quaternion.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

struct Ray {
    Vec3 origin;
    Vec3 direction = FORWARD;  ///< Unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Scale, then rotation, then translation.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1.0f};

    Vec3 TransformPoint(Vec3 point) const { return position + rotation * (scale * point); }
    Vec3 InverseTransformPoint(Vec3 point) const;
    Mat4 Matrix() const;
};

/// The child's pose in the space that the parent's is given in. Shear is dropped.
Pose operator*(const Pose& parent, const Pose& child);

}
