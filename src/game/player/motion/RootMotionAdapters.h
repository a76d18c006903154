#pragma once

#include "engine/animation/Animator.h"
#include "game/Common.h"

namespace Engine {
class CharacterMover;
}

namespace Velmorian {

class LandMotor;

/// Hands the animator's curve "GravityWeight" to the land motor beside it, so that each clip decides on gravity.
class GravityWeightAdapter : public Component {
protected:
    void OnStart() override;
    void OnUpdate() override;

    Ref<LandMotor> m_motor;
    Ref<Animator> m_animator;
};

/// Also gives the HumanoidMotor beside it a capsule (the authored one, its own or its parent's) and the root motion.
class RootMotionAdapter final : public GravityWeightAdapter, public IRootMotionHandler {
public:
    static void Describe(Type<RootMotionAdapter>& type);

private:
    void OnStart() override;
    void OnAnimatorMove() override;

    Ref<CharacterMover> m_characterController;
};

}
