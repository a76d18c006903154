/*
 * Registers the animation classes and ties one AnimationSystem to three phases of the runtime:
 * states advance in Animation, bodies move in RootMotion and bones are written in Pose.
 */
#include "engine/Services.h"
#include "engine/animation/AimIK.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/BipedIK.h"
#include "engine/animation/FootGrounder.h"
#include "engine/animation/LookAtIK.h"
#include "engine/animation/QuadrupedGrounder.h"
#include "engine/animation/Skeleton.h"

namespace Engine {

void InstallAnimation(Runtime& runtime) {
    RegisterClasses<AnimationClip, AnimatorController, Skeleton, Animator, AimIK, LookAtIK, BipedIK, FootGrounder,
                    QuadrupedGrounder>();

    AnimationSystem& system = runtime.Install<AnimationSystem>();
    // The callbacks capture the system by reference, so it must stay in place for as long as the
    // runtime can call them.
    runtime.On(Phase::Animation, [&system] { system.Advance(); });
    runtime.On(Phase::RootMotion, [&system] { system.MoveBodies(); });
    runtime.On(Phase::Pose, [&system] { system.WritePoses(); });
}

}
