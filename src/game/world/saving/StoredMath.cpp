/*
 * Turns engine vectors, rotations and colours into records of named floats and back, with one call
 * for both directions. Each MathMember builds a record from the current value and sends it through
 * Exchange, and assigns the member only if a value comes back.
 */
#include "game/world/saving/StoredMath.h"

#include "engine/storage/Archive.h"

#include <algorithm>
#include <cmath>

namespace Velmorian {
namespace {

/// Far beyond any world, and far below where sums of squares overflow.
constexpr float MAX_COORDINATE = 1e7f;

/// Gives what was read; none when writing, and for a null.
template <class Stored>
std::optional<Stored> Exchange(Archive& archive, std::string_view name, Stored toWrite) {
    std::optional<Stored> stored;
    // Left empty when reading, so that the current value cannot pass for one that was read.
    if (!archive.IsReading()) stored = toWrite;
    archive.Member(name, stored);
    return archive.IsReading() ? stored : std::nullopt;
}

}

Vector3Custom Vector3Custom::FromRotation(Quat rotation) {
    // ToRotation takes the positive root for w, so a negative w has to be flipped away before it
    // is dropped.
    if (rotation.w < 0) rotation = -rotation;
    return {rotation.x, rotation.y, rotation.z};
}

Quat Vector3Custom::ToRotation() const {
    // The four squares of a unit quaternion add up to 1: z = 0.6 alone gives w = 0.8. Rounding can
    // push the sum past 1, and max then prevents the root of a negative number.
    const float w = std::sqrt(std::max(0.0f, 1 - x * x - y * y - z * z));
    return glm::normalize(Quat(w, x, y, z));
}

void Vector3Custom::Members(Archive& archive) {
    archive.Member("x", x);
    archive.Member("y", y);
    archive.Member("z", z);
    archive.Require(std::max({std::abs(x), std::abs(y), std::abs(z)}) <= MAX_COORDINATE, "a place outside any world");
}

void CustomColor::Members(Archive& archive) {
    archive.Member("rangerR", rangerR);
    archive.Member("rangerG", rangerG);
    archive.Member("rangerB", rangerB);
    archive.Member("rangerA", rangerA);
}

void MathMember(Archive& archive, std::string_view name, Vec2& member) {
    if (const auto read = Exchange(archive, name, Vector3Custom{member.x, member.y, 0})) member = {read->x, read->y};
}

void MathMember(Archive& archive, std::string_view name, Vec3& member) {
    if (const auto read = Exchange(archive, name, Vector3Custom::From(member))) member = read->ToVector();
}

void MathMember(Archive& archive, std::string_view name, Quat& member) {
    if (const auto read = Exchange(archive, name, Vector3Custom::FromRotation(member))) member = read->ToRotation();
}

void MathMember(Archive& archive, std::string_view name, Color& member) {
    if (const auto read = Exchange(archive, name, CustomColor{member.r, member.g, member.b, member.a}))
        member = {read->rangerR, read->rangerG, read->rangerB, read->rangerA};
}

}
