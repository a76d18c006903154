#pragma once

#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonMotion.h"

namespace Engine {

/// Works out the pose that a SkeletonMotion describes at any moment. It is for baking, and too slow for playback.
class SkeletonPoser {
public:
    SkeletonPoser(const SkeletonMotion& motion, bool loops);

    /// The local pose of every joint of the skeleton; valid until the next call.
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
    void Blend(const SkeletonMotion::Goal& goal);
    void Reach(const Chain& chain, const SkeletonMotion::Goal& goal);
    void Shrug(const Chain& chain, Vec3 target);
    void PlaceTip(const Chain& chain, Vec3 target, Vec3 wishedPole);
    void ShareTwist(const Chain& chain);

    const SkeletonMotion& m_motion;
    const Skeleton& m_skeleton;
    KeyTrack::Join m_join;
    float m_time = 0.0f;
    std::vector<Pose> m_local;
};

}
