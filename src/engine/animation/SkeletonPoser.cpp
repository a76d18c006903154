/*
 * Turns a motion's keys into a local pose for every joint. PoseAt starts from the rest pose, turns
 * the bones, lets each goal pull its limb in order, then turns again the bones that follow another
 * joint's space. All steps edit m_local, and InFigure walks up the parents through it, so a change
 * to a joint shows at once in those below. Only the time and the last wrist rotations carry over
 * between calls.
 */
#include "engine/animation/SkeletonPoser.h"

#include <algorithm>
#include <array>

#include "engine/animation/Bending.h"
#include "engine/math/Trigonometry.h"

namespace Engine {

namespace {

/// A wrist's place depends on its rotation and the other way round; this many rounds settle both.
constexpr int WRIST_ROUNDS = 4;
/// Degrees a second. Where keys pass through a direction opposite the wrist's own, it rolls over instead of snapping.
constexpr float WRIST_SPEED = 1700.0f;
/// Keys between two unit directions are shorter than either, and should still count fully.
constexpr float WISH_GAIN = 1.5f;

// Halfway between unit directions at right angles a wish is 0.71 long, which the gain lifts past
// 1, so it counts fully; one 0.4 long counts 0.6.
float StrengthOf(Vec3 wish) {
    return std::min(1.0f, Length(wish) * WISH_GAIN);
}

/// The least change to a rotation that grants the wishes for its +Z and then its +Y.
Quat Granted(Quat rotation, Vec3 aim, Vec3 edge) {
    if (const float strength = StrengthOf(aim); strength > 0.0f)
        rotation = Slerp({}, FromToRotation(rotation * FORWARD, aim), strength) * rotation;
    // Only the part of the edge across the forward axis counts. Turning about that axis leaves the
    // aim just granted as it is.
    const Vec3 forward = rotation * FORWARD;
    const Vec3 across = ProjectOnPlane(edge, forward);
    return AngleAxis(SignedAngle(rotation * UP, across, forward) * StrengthOf(across), forward) * rotation;
}

}

SkeletonPoser::SkeletonPoser(const SkeletonMotion& motion, bool loops)
    : m_motion(motion), m_skeleton(*motion.skeleton),
      m_join(loops ? KeyTrack::Join::SmoothLoop : KeyTrack::Join::Smooth), m_lastWrists(motion.goals.size()) {}

const std::vector<Pose>& SkeletonPoser::PoseAt(float time) {
    m_elapsed = time - m_time;
    m_time = time;
    m_local.clear();
    for (const Skeleton::Joint& joint : m_skeleton.Joints()) m_local.push_back({joint.position, joint.rotation});

    for (const auto& bone : m_motion.bones) Turn(bone);
    for (std::size_t i = 0; i < m_motion.goals.size(); ++i) Blend(m_motion.goals[i], m_lastWrists[i]);
    // Those below a limb, such as hooves, were turned before the limb had moved.
    for (const auto& bone : m_motion.bones)
        if (!bone.space.IsEmpty()) Turn(bone);
    return m_local;
}

Vec4 SkeletonPoser::RootAt(float time) const {
    // A loop that eased in and out of each pass would limp.
    return m_motion.root.Evaluate(time, m_join == KeyTrack::Join::Smooth ? m_join : KeyTrack::Join::Straight);
}

Pose SkeletonPoser::InFigure(int joint) const {
    return joint < 0 ? Pose{} : InFigure(m_skeleton.Joints()[joint].parentIndex) * m_local[joint];
}

void SkeletonPoser::SetRotationInFigure(int joint, Quat rotation) {
    m_local[joint].rotation = Inverse(InFigure(m_skeleton.Joints()[joint].parentIndex).rotation) * rotation;
}

SkeletonPoser::Chain SkeletonPoser::ChainOf(Name name) const {
    const auto& joints = m_skeleton.Joints();
    const Skeleton::Limb& limb = m_skeleton.GetLimb(name);
    const int tip = m_skeleton.IndexOf(limb.tip);
    const int lower = joints[tip].parentIndex;
    const int upper = joints[lower].parentIndex;
    return {limb, joints[upper].parentIndex, upper, lower, tip};
}

Pose SkeletonPoser::SpaceOf(const SkeletonMotion::Goal& goal) const {
    if (!goal.planted) return InFigure(m_skeleton.IndexOf(goal.space));
    const Vec4 root = RootAt(m_time);
    const Quat back = AngleAxis(-root.w, UP);
    // The inverse of the root motion, which keeps a ground point still while the figure moves:
    // with the root at z = 2 and no yaw, a point at z = 2.5 lies 0.5 ahead.
    return {back * -Vec3(root), back};
}

void SkeletonPoser::Turn(const SkeletonMotion::Bone& bone) {
    const int joint = m_skeleton.IndexOf(bone.bone);
    Pose& local = m_local[joint];
    local.position = m_skeleton.Joints()[joint].position + Value(bone.offset);
    local.rotation = Euler(Value(bone.rotation));
    if (!bone.space.IsEmpty())
        SetRotationInFigure(joint, InFigure(m_skeleton.IndexOf(bone.space)).rotation * local.rotation);
    // Comes after the space is resolved, so a child with the same space and a full share makes up
    // what is left of the turn.
    if (bone.share < 1.0f) local.rotation = Slerp({}, local.rotation, bone.share);
}

void SkeletonPoser::Blend(const SkeletonMotion::Goal& goal, std::optional<Quat>& lastWrist) {
    const float weight = goal.weight.IsEmpty() ? 1.0f : Value(goal.weight).x;
    // Forgetting the wrist lets a goal that regains weight start freely, not held to a turn from
    // long before.
    if (weight <= 0.0f) return lastWrist.reset();
    const Chain chain = ChainOf(goal.limb);
    // These are all the joints that Reach may turn, so their rotations are kept to blend back
    // towards.
    const std::array joints{chain.base, chain.upper, chain.lower, chain.tip};
    std::array<Quat, joints.size()> before;
    for (std::size_t i = 0; i < joints.size(); ++i) before[i] = m_local[joints[i]].rotation;

    Reach(chain, goal, lastWrist);
    if (weight >= 1.0f) return;
    for (std::size_t i = 0; i < joints.size(); ++i)
        m_local[joints[i]].rotation = Slerp(before[i], m_local[joints[i]].rotation, weight);
}

void SkeletonPoser::Reach(const Chain& chain, const SkeletonMotion::Goal& goal, std::optional<Quat>& lastWrist) {
    const Pose space = SpaceOf(goal);
    const Vec3 target = space.TransformPoint(Value(goal.position));
    const Vec3 pole = space.rotation * Value(goal.pole);
    const Pose tip = InFigure(chain.tip);
    const Pose effector = InFigure(m_skeleton.IndexOf(goal.effector));
    // Offset and turn are measured in the tip's frame, where they hold however the limb moves,
    // because Reach turns nothing below the tip.
    const Vec3 offset = tip.InverseTransformPoint(effector.position);
    const Quat turn = Inverse(tip.rotation) * effector.rotation;
    Shrug(chain, target);

    Quat tipRotation;
    if (goal.rotation.IsEmpty()) {
        const Vec3 aim = space.rotation * Value(goal.aim);
        const Vec3 edge = space.rotation * Value(goal.edge);
        for (int round = 0; round < WRIST_ROUNDS; ++round) {
            PlaceTip(chain, round == 0 ? target : target - tipRotation * offset, pole);
            const Quat straight = InFigure(chain.lower).rotation;
            tipRotation = Granted(straight * turn, aim, edge) * Inverse(turn);
            // Both rotations are built on the present lower bone, so only the wrist's own turn is
            // limited: in a thirtieth of a second, to about 57 degrees.
            if (lastWrist) tipRotation = RotateTowards(straight * *lastWrist, tipRotation, WRIST_SPEED * m_elapsed);
        }
    } else {
        tipRotation = space.rotation * Euler(Value(goal.rotation)) * Inverse(turn);
    }
    PlaceTip(chain, target - tipRotation * offset, pole);
    SetRotationInFigure(chain.tip, tipRotation);
    // Stored before ShareTwist moves part of the twist to the lower bone, so that the next moment
    // compares whole wrist turns.
    lastWrist = m_local[chain.tip].rotation;
    ShareTwist(chain);
}

void SkeletonPoser::Shrug(const Chain& chain, Vec3 target) {
    if (chain.limb.shrug == 0.0f) return;
    m_local[chain.base].rotation = {};
    const Vec3 outward = Normalized(m_local[chain.upper].position);
    const Vec3 toward = Normalized(InFigure(chain.base).InverseTransformPoint(target));
    // Targets below the base do not pull it down. With a shrug of 0.2 and a target straight above,
    // a level bone is pulled up by 0.4 of its length, about 22 degrees.
    const Vec3 pull{0.0f, 2.0f * std::max(toward.y, 0.0f), toward.z};
    m_local[chain.base].rotation = FromToRotation(outward, outward + pull * chain.limb.shrug);
}

void SkeletonPoser::PlaceTip(const Chain& chain, Vec3 target, Vec3 wishedPole) {
    const Pose base = InFigure(chain.base);
    const Vec3 upper = m_local[chain.lower].position;
    const Vec3 lower = m_local[chain.tip].position;
    const Vec3 end = base.InverseTransformPoint(target) - m_local[chain.upper].position;

    const Skeleton::Limb& limb = chain.limb;
    // The rest bend is carried along in two shortest turns, from the rest direction to `reach` and
    // on to the target. Only a target opposite `reach` leaves the second turn undefined.
    const Vec3 natural = FromToRotation(limb.reach, end) * FromToRotation(upper + lower, limb.reach) * limb.bend;
    const Vec3 pole = Lerp(natural, Inverse(base.rotation) * Normalized(wishedPole), StrengthOf(wishedPole));
    const Vec3 middle = MiddleJoint({}, end, Length(upper), Length(lower), pole);

    // Each bone turns so that its length and the joint's hinge both line up.
    const Vec3 restHinge = Cross(limb.bend, upper + lower);
    const Vec3 hinge = Cross(pole, end);
    const Quat upperRotation = LookRotation(middle, hinge) * Inverse(LookRotation(upper, restHinge));
    const Quat lowerRotation = LookRotation(end - middle, hinge) * Inverse(LookRotation(lower, restHinge));
    m_local[chain.upper].rotation = upperRotation;
    // Both rotations are in the base's frame, while a local one is relative to the parent, so the
    // upper bone's is taken off.
    m_local[chain.lower].rotation = Inverse(upperRotation) * lowerRotation;
}

void SkeletonPoser::ShareTwist(const Chain& chain) {
    if (chain.limb.twist == 0.0f) return;
    Quat& tip = m_local[chain.tip].rotation;
    const Vec3 axis = Normalized(m_local[chain.tip].position);
    const float twist = 2.0f * Atan2(Dot({tip.x, tip.y, tip.z}, axis), tip.w);
    // The sine lets go toward half a turn, where the twist changes sign.
    const Quat share = AngleAxis(std::sin(twist) * RAD_TO_DEG * chain.limb.twist, axis);
    // Turning the lower bone about the line to the tip does not move the tip, and taking the share
    // off the tip keeps its facing. A twist of 60 degrees at a setting of 0.5 hands over about 25.
    m_local[chain.lower].rotation *= share;
    tip = Inverse(share) * tip;
}

}
