#pragma once

#include <span>
#include <string_view>

#include "engine/animation/LimbGoal.h"

// The geometry that the baker and the solvers share.
namespace Engine {

class GameObject;

/// Where the joint between two bones of these lengths lies when they reach from `root` for `target`, bending toward
/// `pole`. Out of reach, they point straight at the target.
Vec3 MiddleJoint(Vec3 root, Vec3 target, float upperLength, float lowerLength, Vec3 pole);

/// "LeftFoot" and so on.
std::string_view BoneNameOf(IKGoal limb);

/// Bends the two bones above `tip`, in the plane that they already bend in, and turns the tip.
void ReachFor(GameObject& tip, const LimbGoal& goal);

struct Sight {
    GameObject& object;
    Vec3 axis;  ///< In the object's space.
};

/// Turns the bones, which carry the sight, in equal shares until it has gone `weight` of the way to pointing at the
/// target, but no further than `maxAngle`. It gives up on a target that moves round behind or very near.
void PointAt(std::span<GameObject* const> bones, const Sight& sight, Vec3 target, float weight, float maxAngle);

/// Turns the head's +Z toward the target, first by the bone that carries the neck, then by neck and head.
void LookAt(GameObject& head, Vec3 target, float bodyWeight, float headWeight, float maxAngle);

}
