/*
 * Drives a dragon's sleep, walking and hit reactions in its animator. The sleeping flag is copied
 * to working memory before a tick, and movement is smoothed after it from the animator's own move
 * and turn values. A hit first deals with sleep and only then considers a flinch, whose side
 * depends on where the opponent stands.
 */
#include "game/ai/dragon/DragonAnimationModule.h"

#include "engine/ai/AIRig.h"
#include "engine/ai/WorkingMemory.h"
#include "engine/animation/Animator.h"
#include "game/ai/dragon/DragonGeometry.h"
#include "game/ai/dragon/DragonNames.h"
#include "game/ai/frame/AINames.h"
#include "game/combat/hits/AttackHitInfo.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

namespace {

constexpr float MIN_MOVE_INPUT = 0.1f;
/// Degrees a second of turning on the spot, above which the legs walk it round.
constexpr float MIN_TURN_SPEED = 10.0f;
/// The change of "MoveInput" per second.
constexpr float MOVE_INPUT_RATE = 8.0f;
constexpr float AHEAD = 0.5f;

// These values go to the animator as the hit id, so its transitions depend on the numbers.
enum HitSide { FRONT = 0, BACK = 1, RIGHT = 2, LEFT = 3 };

}

void DragonAnimationModule::OnInitialize() {
    AnimatedModule::OnInitialize();
    if (m_animator && Memory().GetBool(DragonKey::SLEEP_ON_START) && Memory().GetBool(DragonKey::CAN_SLEEP))
        m_animator->SetTrigger(DragonParameter::SLEEP);
}

void DragonAnimationModule::OnBeforeTick() {
    MirrorAnimatorFlag(DragonParameter::IS_SLEEPING, DragonKey::IS_SLEEPING);
}

void DragonAnimationModule::OnAfterTick() {
    Animator* animator = m_animator;
    if (!animator) return;
    const float move =
        Length(Vec2(animator->GetFloat(AIParameter::MOVE_VERTICAL), animator->GetFloat(AIParameter::MOVE_HORIZONTAL)));
    const float turn = animator->GetFloat(DragonParameter::ROTATION_SPEED);
    float target = move;
    bool isMoving = move > MIN_MOVE_INPUT;
    // Turning on the spot has next to no move input, so the walk speed for turning stands in for
    // it. Either direction of turn counts.
    if (!isMoving && std::abs(turn) > MIN_TURN_SPEED) {
        target = Memory().GetFloat(DragonKey::TURN_WALK_SPEED);
        isMoving = true;
    }
    const float input = animator->GetFloat(AIParameter::MOVE_INPUT);
    const float step = MOVE_INPUT_RATE * TimeManager::DeltaTime();
    // At 0.02 seconds a frame the step is 0.16, so an input of 0 with a target of 1 becomes 0.16.
    // The clamp also prevents overshooting.
    animator->SetFloat(AIParameter::MOVE_INPUT, input + Clamp(target - input, -step, step));
    animator->SetBool(AIParameter::SHOULD_MOVE, isMoving);
}

int DragonAnimationModule::HitSideOf(const GameObject& dragon, Vec3 opponent) {
    const float dot = FacingDot(dragon, opponent);
    int side = FRONT;
    // A dot of 0.7 stays front, 0.2 becomes right or left, and -0.5 is first given a side and then
    // overridden as back.
    if (dot < AHEAD) side = IsOnRight(dragon, opponent) ? RIGHT : LEFT;
    if (dot <= -AHEAD) side = BACK;
    return side;
}

void DragonAnimationModule::OnHit(const AttackHitInfo& hit) const {
    Animator* animator = m_animator;
    if (!animator) return;
    const GameObject* opponent = Memory().GetObject(AIKey::OPPONENT);
    // A pending sleep trigger would otherwise send the dragon to sleep after the blow.
    animator->ResetTrigger(DragonParameter::SLEEP);
    if (animator->GetBool(DragonParameter::IS_SLEEPING)) animator->SetTrigger(DragonParameter::WAKE_UP);
    // Comes after the waking, so even a blow that cannot stagger wakes it.
    if (!hit.canStagger || animator->GetBool(AIParameter::IS_ATTACKING)) return;
    animator->SetInteger(AIParameter::HIT_ID,
                         opponent ? HitSideOf(Body(), opponent->Position()) : Random::Range(FRONT, LEFT + 1));
    animator->SetTrigger(AIParameter::HIT);
}

void DragonAnimationModule::OnDead() const {
    if (m_animator) m_animator->ResetTrigger(AIParameter::HIT);
}

}
