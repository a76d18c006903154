#pragma once

#include <vector>

#include "engine/animation/KeyTrack.h"
#include "engine/base/Name.h"
#include "engine/object/Ref.h"

namespace Engine {

class Skeleton;

/// How a clip moves a figure, as content/lib/motion writes it: bones are turned, then limbs reach for their goals.
struct SkeletonMotion {
    static void Describe(Type<SkeletonMotion>& type);

    struct Bone {
        static void Describe(Type<Bone>& type);

        Name bone;
        KeyTrack offset;    ///< From the rest position.
        KeyTrack rotation;  ///< Pitch, yaw and roll.
        /// The joint that the rotation is relative to, if not the parent.
        Name space;
        /// How much of the turn the bone takes; its child can then take the rest.
        float share = 1.0f;
    };

    /// Brings the effector, which is the limb's tip or a joint below it, to a place. Later goals win by their weight.
    struct Goal {
        static void Describe(Type<Goal>& type);

        Name limb;
        Name effector;
        /// The joint that the keys are relative to. A planted goal is relative to the ground at the clip's start.
        Name space;
        bool planted = false;
        KeyTrack weight;  ///< 1 without keys.
        KeyTrack position;
        /// The effector's pitch, yaw and roll. Without keys the tip stays straight, but for `aim` and `edge`.
        KeyTrack rotation;
        // Wishes for the effector's +Z and +Y and for the middle joint: the shorter the vector, the less it counts.
        KeyTrack aim;
        KeyTrack edge;
        KeyTrack pole;
    };

    Ref<Skeleton> skeleton;
    std::vector<Bone> bones;
    std::vector<Goal> goals;
    /// The root motion since the start: x, y, z and yaw.
    KeyTrack root;
};

}
