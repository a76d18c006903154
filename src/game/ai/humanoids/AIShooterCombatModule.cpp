/*
 * Publishes a ranged fighter's or caster's combat state to the tree before each tick and sets how
 * strongly the upper body bends towards the opponent. Aim multiplies a strength read from the
 * distance curve by the clip's own weight, then lets the subclass choose how the solver gets
 * there. Subclasses also choose how the distance is measured and how hits are answered.
 */
#include "game/ai/humanoids/AIShooterCombatModule.h"

#include "engine/ai/WorkingMemory.h"
#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "game/ai/frame/AINames.h"
#include "game/combat/hits/CombatController.h"
#include "game/core/characters/Character.h"
#include "game/core/characters/RPGUtils.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

namespace {

/// Of the aim solver's weight, per second of game time.
constexpr float AIM_EASING_RATE = 8.0f;

}

bool AIShooterCombatModule::CheckIfFacingOpponent() const {
    const GameObject* opponent = Opponent();
    // Only the sign matters, so the difference needs no normalising. Facing (0, 0, 1) from the
    // origin, an opponent at (5, 0, 0) gives 0 and is faced, one at (0, 0, -2) gives -2 and is
    // not. No opponent gives false.
    return opponent && Dot(opponent->Position() - Body().Position(), Body().Forward()) >= 0.0f;
}

void AIShooterCombatModule::OnInitialize() {
    AICombatModule::OnInitialize();
    m_aimStrengthByDistance = {};
}

void AIShooterCombatModule::HandleCombatStarted() {
    if (IsDead()) return;
    // Looked up when a fight starts and then kept. Until then m_aimIK is null and Aim does
    // nothing.
    if (!m_aimIK) m_aimIK = Body().GetComponentInChildren<AimIK>();
    AICombatModule::HandleCombatStarted();
}

void AIShooterCombatModule::OnBeforeTick() {
    PublishCombatState();
    PublishOpponent();
    Memory().Set(AIKey::IS_ACTIVE_TARGET, !Opponent() || IsEngagedWithOpponent());
    Memory().Set(AIKey::IS_FACING_OPPONENT, CheckIfFacingOpponent());
    MirrorAnimatorFlag(AIParameter::IS_DODGING, AIKey::IS_DODGING);
    MirrorAnimatorFlag(AIParameter::IS_HIT, AIKey::IS_HIT);
    Aim();
    RequestStance();
}

void AIShooterCombatModule::Aim() {
    if (!m_aimIK || !m_animator) return;
    float strength = 1.0f;
    if (const GameObject* opponent = Opponent(); opponent && !m_aimStrengthByDistance.IsEmpty())
        strength = m_aimStrengthByDistance.Evaluate(AimDistance(Body().Position(), opponent->Position()), 1.0f);
    // A strength of 0.5 at this distance and a clip weight of 0.8 give a goal of 0.4; a clip
    // weight of 0 switches the aim off at any distance.
    const float goal = strength * m_animator->GetFloat(AIParameter::AIM_IK_WEIGHT);
    m_aimIK->SetWeight(NextAimWeight(m_aimIK->Weight(), goal));
}

void AIShooterCombatModule::OnDead() {
    AICombatModule::OnDead();
    if (!m_animator) return;
    for (const Name trigger :
         {AIParameter::DODGE, AIParameter::HIT, AIParameter::ENTER_EXPLORATION, AIParameter::ENTER_COMBAT})
        m_animator->ResetTrigger(trigger);
}

float AIRangedCombatModule::NextAimWeight(float current, float goal) const {
    // With a frame of 0.02 seconds the step is at most 0.16, so a goal of 0.4 is reached from 0 by
    // way of 0.16 and 0.32. The full way from 0 to 1 takes an eighth of a second.
    return MoveTowards(current, goal, AIM_EASING_RATE * TimeManager::DeltaTime());
}

void AIEnemyRangedCombatModule::OnHit(Character* attacker) {
    if (IsDead() || !RPGUtils::IsAllowedToDoDamage(attacker, m_character)) return;
    if (IsInCombat()) {
        OnInvestigateArea(attacker->Owner().Position());
        return;
    }
    OnRegisterOpponent(attacker);
    TurnOnWhileWaiting(attacker);
}

}
