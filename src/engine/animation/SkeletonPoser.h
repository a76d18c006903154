#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonMotion.h"

namespace Engine {

/// Works out the pose that a SkeletonMotion describes at any moment. It is for baking, and too slow for playback.
class SkeletonPoser {
public:
    SkeletonPoser(const SkeletonMotion& motion, bool loops);

    /// The local pose of every joint of the skeleton; valid until the next call. Ask for the moments in order: a wrist
    /// turns only so far from one to the next.
    const std::vector<Pose>& PoseAt(float time);
    /// x, y, z and yaw.
    Vec4 RootAt(float time) const;

private:
    struct Chain {
        const Skeleton::Limb& limb;
        int base, upper, lower, tip;
    };

    Vec3 Value(const KeyTrack& track) const { return track.Evaluate(m_time, m_join); }
    Pose InFigure(int joint) const;
    void SetRotationInFigure(int joint, Quat rotation);
    Chain ChainOf(Name limb) const;
    Pose SpaceOf(const SkeletonMotion::Goal& goal) const;

    void Turn(const SkeletonMotion::Bone& bone);
    void Blend(const SkeletonMotion::Goal& goal, std::optional<Quat>& lastWrist);
    void Reach(const Chain& chain, const SkeletonMotion::Goal& goal, std::optional<Quat>& lastWrist);
    void Shrug(const Chain& chain, Vec3 target);
    void PlaceTip(const Chain& chain, Vec3 target, Vec3 wishedPole);
    void ShareTwist(const Chain& chain);

    const SkeletonMotion& m_motion;
    const Skeleton& m_skeleton;
    KeyTrack::Join m_join;
    float m_time = 0.0f;
    float m_elapsed = 0.0f;
    std::vector<Pose> m_local;
    /// By goal: how it turned its tip at the moment before, if it had any weight then.
    std::vector<std::optional<Quat>> m_lastWrists;
};

}
