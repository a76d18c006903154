#pragma once

#include "game/player/motion/ClassMotionController.h"

namespace Velmorian {

class PlayerAimController;

/// A class that fights from afar: its upper body aims as far as the clips' curve "AimIKWeight" says.
class RangedMotionController : public ClassMotionController {
public:
    void OnDeepWaterEnter(WaterVolume& volume) override;

private:
    void OnCreate() override;
    void UpdateAnimatorExploration() override;
    Vec2 PrepareCombatFrame(Animator& animator) override;

    Ref<PlayerAimController> m_aimController;
};

}
