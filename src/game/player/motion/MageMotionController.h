#pragma once

#include "game/player/motion/RangedMotionController.h"

namespace Velmorian {

/// The Mage: casts the staff's or the book's spell over and over while the attack button is held.
class MageMotionController final : public RangedMotionController {
public:
    PlayerClassType GetPlayerClassType() const override { return PlayerClassType::Mage; }
    void OnClassWeaponChanged() override;

private:
    void WriteWeaponParameters(Animator& animator) override;
    void ReadAttackInput(Animator& animator) override;
};

}
