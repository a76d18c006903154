#include "engine/animation/Bending.h"

#include <algorithm>
#include <array>

#include "engine/object/GameObject.h"

namespace Engine {

namespace {

/// Between these angles from the sight's own direction, a target is let go, so that it can pass behind smoothly.
constexpr float LET_GO_ANGLE = 110.0f;
constexpr float IGNORED_ANGLE = 160.0f;
/// Likewise between these distances: turning the bones moves the sight, and would swing it round a near target.
constexpr float LET_GO_DISTANCE = 0.7f;
constexpr float IGNORED_DISTANCE = 0.3f;
/// The most of a look that the body takes.
constexpr float BODY_SHARE = 0.5f;

void Turn(GameObject& bone, Vec3 from, Vec3 to, float share = 1.0f) {
    bone.SetRotation(Lerp(Quat(), FromToRotation(from, to), share) * bone.Rotation());
}

/// The object's parent, and that one's; false when either is missing.
bool FindTwoAbove(const GameObject& object, GameObject*& upper, GameObject*& lower) {
    lower = object.Parent();
    upper = lower ? lower->Parent() : nullptr;
    return upper != nullptr;
}

}

Vec3 MiddleJoint(Vec3 root, Vec3 target, float upperLength, float lowerLength, Vec3 pole) {
    const Vec3 direction = Normalized(target - root);
    const float distance = std::max(Distance(root, target), 1e-4f);
    const float along =
        (upperLength * upperLength - lowerLength * lowerLength + distance * distance) / (2.0f * distance);
    if (distance >= upperLength + lowerLength || along >= upperLength) return root + direction * upperLength;
    const float out = std::sqrt(std::max(0.0f, upperLength * upperLength - along * along));
    return root + direction * along + Normalized(ProjectOnPlane(pole, direction)) * out;
}

std::string_view BoneNameOf(IKGoal limb) {
    constexpr std::array<std::string_view, IK_GOAL_COUNT> NAMES{"LeftFoot", "RightFoot", "LeftHand", "RightHand"};
    return NAMES[static_cast<int>(limb)];
}

void ReachFor(GameObject& tip, const LimbGoal& goal) {
    GameObject *upper, *lower;
    if (!FindTwoAbove(tip, upper, lower)) return;
    const Quat rotation = Lerp(tip.Rotation(), goal.rotation, goal.rotationWeight);
    if (goal.positionWeight > 0.0f) {
        const Vec3 root = upper->Position(), joint = lower->Position(), end = tip.Position();
        const Vec3 target = Lerp(end, goal.position, goal.positionWeight);
        // A straight limb has no plane of its own; the nudge makes it bend as a knee does.
        const Vec3 bend = ProjectOnPlane(joint - root + upper->Forward() * 1e-3f, Normalized(end - root));
        const Vec3 pole = FromToRotation(end - root, target - root) * Normalized(bend);
        const Vec3 middle = MiddleJoint(root, target, Distance(root, joint), Distance(joint, end), pole);
        Turn(*upper, joint - root, middle - root);
        Turn(*lower, tip.Position() - lower->Position(), target - lower->Position());
    }
    tip.SetRotation(rotation);
}

void PointAt(std::span<GameObject* const> bones, const Sight& sight, Vec3 target, float weight, float maxAngle) {
    if (weight <= 0.0f) return;
    const Vec3 start = sight.object.TransformDirection(sight.axis);
    const Vec3 offset = target - sight.object.Position();
    const float angle = Angle(start, offset);
    if (angle == 0.0f) return;
    const float share = Clamp01(weight) * std::min(1.0f, maxAngle / angle) *
                        InverseLerp(IGNORED_ANGLE, LET_GO_ANGLE, angle) *
                        InverseLerp(IGNORED_DISTANCE, LET_GO_DISTANCE, Length(offset));

    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Vec3 wanted = Slerp({}, FromToRotation(start, target - sight.object.Position()), share) * start;
        Turn(*bones[i], sight.object.TransformDirection(sight.axis), wanted,
             1.0f / static_cast<float>(bones.size() - i));
    }
}

void LookAt(GameObject& head, Vec3 target, float bodyWeight, float headWeight, float maxAngle) {
    GameObject *body, *neck;
    if (!FindTwoAbove(head, body, neck)) return;
    const float bodyShare = BODY_SHARE * bodyWeight;
    PointAt(std::array{body}, {head, FORWARD}, target, bodyShare, maxAngle);
    PointAt(std::array{neck, &head}, {head, FORWARD}, target, headWeight, maxAngle * (1.0f - bodyShare));
}

}
