#pragma once

#include "game/player/motion/PlayerMotionController.h"

namespace Velmorian {

/// What the three classes do alike on land: moving, jumping, dodging, casting, swapping and sheathing.
/// Each adds its own animator parameters and its way to attack.
class ClassMotionController : public PlayerMotionController {
public:
    bool CanGameBeSaved() const override;
    void OnPlayerClassChanged() override;
    void OnClassWeaponChanged() override;

protected:
    void OnCreate() override;
    void UpdateAnimatorExploration() override;
    void UpdateAnimatorCombat() override;
    void UnsheatheWeapon() override;

    /// Writes the parameters that choose the weapon's set of clips.
    virtual void WriteWeaponParameters(Animator& animator) = 0;
    /// Every frame in combat stance, before input is read. Gives the direction that counts for this frame.
    virtual Vec2 PrepareCombatFrame(Animator& animator) = 0;
    /// Every frame in combat stance while the player has control.
    virtual void ReadAttackInput(Animator& animator) = 0;

    /// Asks for one attack.
    void Attack(Animator& animator);
    void RestartSheatheCountdown();

private:
    void OnReadyToSwapWeapons() override;

    void WriteMovement(Animator& animator, Vec2 rawInput);
    void DodgeOrJump(Animator& animator, Vec2 rawInput);
    void ReadSkillInput();
    bool IsTimeToSheathe() const;

    float m_lastAttackTime = 0.0f;
};

}
