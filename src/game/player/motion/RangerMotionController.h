#pragma once

#include "game/player/motion/RangedMotionController.h"

namespace Velmorian {

/// The Ranger: draws and aims the bow or rifle while the attack button is held, and shoots when it is let go.
class RangerMotionController final : public RangedMotionController {
public:
    PlayerClassType GetPlayerClassType() const override { return PlayerClassType::Ranger; }
    bool CanGameBeSaved() const override;
    void OnDeepWaterEnter(WaterVolume& volume) override;

private:
    void WriteWeaponParameters(Animator& animator) override;
    void ReadAttackInput(Animator& animator) override;
    void AnimSetTrigger(Name trigger) override;
    void AnimResetTrigger(Name trigger) override;

    bool IsIdleOrMoving() const;
    void BeginHold(Animator& animator);

    bool m_isAttackButtonDown = false;
};

}
