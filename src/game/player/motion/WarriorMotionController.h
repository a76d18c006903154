#pragma once

#include "game/player/motion/ClassMotionController.h"

namespace Velmorian {

class CharacterHitbox;

/// The Warrior: swings on a press, and with a one-handed sword and a shield blocks and parries.
/// On a touch screen one button does both: a tap swings on release, a longer hold blocks.
class WarriorMotionController final : public ClassMotionController {
public:
    static void Describe(Type<WarriorMotionController>& type);

    PlayerClassType GetPlayerClassType() const override { return PlayerClassType::Warrior; }
    bool CanBlock() const;
    void OnSynchroniseWithOpponentAttack(const std::string& clipID) override;
    void OnHitByAttack(const AttackHitInfo& hit) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void UpdateAnimatorExploration() override;
    void WriteWeaponParameters(Animator& animator) override;
    Vec2 PrepareCombatFrame(Animator& animator) override;
    void ReadAttackInput(Animator& animator) override;

    void UpdateWalkAngle(Animator& animator, Vec2 rawInput);
    /// These two attack as asked, and tell whether a block is wanted.
    bool ReadKeys(Animator& animator);
    bool ReadTouchButton(Animator& animator);
    void PoseShield(Animator& animator, float block, float layerWeight) const;
    Routine AttempToParry(int parryID);
    void OnParryingStart();
    void OnParryingEnd();

    Ref<AnimationSyncLookup> m_attackToParryLookup;
    float m_blockSpeed = 0.0f;
    float m_minHoldTimeToBlock = 0.0f;
    Ref<GameObject> m_rightFoot;
    Ref<GameObject> m_leftFoot;

    Ref<CharacterHitbox> m_hitbox;
    Vec2 m_lastRawInput{0.0f};
    float m_attackHoldStartTime = -1.0f;
    bool m_isAttackButtonDown = false;
    bool m_isBlocking = false;
};

}
