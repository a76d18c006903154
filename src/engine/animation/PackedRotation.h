#pragma once

#include "engine/math/Math.h"

// Clips keep every kind of value as four numbers; a rotation is its quaternion's x, y, z and w.
namespace Engine {

inline Vec4 Pack(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// The value may be a weighted sum of rotations, of any length but 0.
inline Quat UnpackRotation(Vec4 value) {
    value *= 1.0f / std::sqrt(glm::dot(value, value));
    return {value.w, value.x, value.y, value.z};
}

/// The rotation, or its negative, which is the same rotation: whichever blends with the other the short way.
inline Vec4 NearestTo(Vec4 other, Vec4 rotation) {
    return rotation * std::copysign(1.0f, glm::dot(other, rotation));
}

}
