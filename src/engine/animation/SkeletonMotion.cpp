/*
 * Pairs each field of a motion, its bones and its goals with the name it is described by.
 */
#include "engine/animation/SkeletonMotion.h"

#include "engine/animation/Skeleton.h"

namespace Engine {

void SkeletonMotion::Describe(Type<SkeletonMotion>& type) {
    type.Field("skeleton", &SkeletonMotion::skeleton);
    type.Field("bones", &SkeletonMotion::bones);
    type.Field("goals", &SkeletonMotion::goals);
    type.Field("root", &SkeletonMotion::root);
}

void SkeletonMotion::Bone::Describe(Type<Bone>& type) {
    type.Field("bone", &Bone::bone);
    type.Field("offset", &Bone::offset);
    type.Field("rotation", &Bone::rotation);
    type.Field("space", &Bone::space);
    // SkeletonPoser applies a share below 1 to the finished local turn: 0.4 of a 50 degree turn
    // leaves 20.
    type.Field("share", &Bone::share);
}

void SkeletonMotion::Goal::Describe(Type<Goal>& type) {
    type.Field("limb", &Goal::limb);
    type.Field("effector", &Goal::effector);
    type.Field("space", &Goal::space);
    // When set, SkeletonPoser does not read `space` and works from the root motion instead.
    type.Field("planted", &Goal::planted);
    type.Field("weight", &Goal::weight);
    type.Field("position", &Goal::position);
    type.Field("rotation", &Goal::rotation);
    type.Field("aim", &Goal::aim);
    type.Field("edge", &Goal::edge);
    type.Field("pole", &Goal::pole);
}

}
