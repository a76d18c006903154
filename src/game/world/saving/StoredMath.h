#pragma once

#include "game/Common.h"

#include <optional>
#include <string_view>

namespace Engine {
class Archive;
}

namespace Velmorian {

/// How a save holds a vector, and the x, y and z of a rotation.
struct Vector3Custom {
    float x = 0;
    float y = 0;
    float z = 0;

    static Vector3Custom From(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
    /// Of the two quaternions that mean this rotation, keeps the one whose w is not negative.
    static Vector3Custom FromRotation(Quat rotation);

    Vec3 ToVector() const { return {x, y, z}; }
    Quat ToRotation() const;

    void Members(Archive& archive);
};

/// How a save holds a colour: red, green, blue and alpha.
struct CustomColor {
    float rangerR = 0;
    float rangerG = 0;
    float rangerB = 0;
    float rangerA = 0;

    void Members(Archive& archive);
};

/// Archive::Member for engine values, which a file holds as the records above. Null keeps the value.
void MathMember(Archive& archive, std::string_view name, Vec2& member);
void MathMember(Archive& archive, std::string_view name, Vec3& member);
void MathMember(Archive& archive, std::string_view name, Quat& member);
void MathMember(Archive& archive, std::string_view name, Color& member);

}
