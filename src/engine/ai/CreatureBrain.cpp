/*
 * Runs a creature's state machine: in each tick the rig's step calls Think, which measures
 * velocity, runs the handling for the current state and publishes the state and target. Calls from
 * outside, such as a hit or a freeze, change fields and animator parameters and may call hooks,
 * but motor orders are given only inside Think and what it calls. Engage is the way into a chase,
 * and ReturnToDefaultState the way out. Cooldowns are deadlines on m_clock, which adds up the
 * rig's delta time and so stands still while Think is not called.
 */
#include "engine/ai/CreatureBrain.h"

#include <limits>

#include "engine/ai/AIMotor.h"
#include "engine/ai/AIRig.h"
#include "engine/ai/MoveTarget.h"
#include "engine/ai/PerceptionEntity.h"
#include "engine/ai/Sensor.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/object/Scenes.h"

namespace Engine {

namespace {

constexpr Name IS_HUNTING = "IsHunting";
constexpr Name IS_ATTACKING = "IsAttacking";
constexpr Name SPEED = "Speed";
const MemoryKey CREATURE_STATE{Name("creatureState")};
const MemoryKey TARGET{Name("target")};
/// Home is reached this near.
constexpr float HOME_REACH = 1.0f;
/// It may strike when it faces its target within 25 degrees, whose cosine this is.
constexpr float STRIKE_COSINE = 0.9063078f;
/// The share of its reach to which it closes in on its target.
constexpr float CLOSING_SHARE = 0.7f;
/// The share of its reach within which it strikes.
constexpr float STRIKE_SHARE = 0.8f;

}

void CreatureBrain::Describe(Type<CreatureBrain>& type) {
    type.Field("sensor", &CreatureBrain::m_sensor);
    type.Field("chaseLimit", &CreatureBrain::m_chaseLimit);
    type.Field("maxChaseDistance", &CreatureBrain::m_maxChaseDistance);
    type.Field("attackRange", &CreatureBrain::m_attackRange);
    type.Field("attackInterval", &CreatureBrain::m_attackInterval);
    type.Field("attackTrigger", &CreatureBrain::m_attackTrigger);
    type.Field("specialTrigger", &CreatureBrain::m_specialTrigger);
    type.Field("specialMinRange", &CreatureBrain::m_specialMinRange);
    type.Field("specialMaxRange", &CreatureBrain::m_specialMaxRange);
    type.Field("specialInterval", &CreatureBrain::m_specialInterval);
    type.Field("hitTrigger", &CreatureBrain::m_hitTrigger);
    type.Field("dieTrigger", &CreatureBrain::m_dieTrigger);
    type.Field("walkSpeed", &CreatureBrain::m_walkSpeed);
    type.Field("runSpeed", &CreatureBrain::m_runSpeed);
    type.Field("canWander", &CreatureBrain::m_canWander);
    type.Field("wanderRadius", &CreatureBrain::m_wanderRadius);
    type.Field("minWanderPause", &CreatureBrain::m_minWanderPause);
    type.Field("maxWanderPause", &CreatureBrain::m_maxWanderPause);
    type.Field("lookInterval", &CreatureBrain::m_lookInterval);
    type.Field("animationMode", &CreatureBrain::m_animationMode);
    type.Field("startsAwake", &CreatureBrain::m_startsAwake);
    type.Field("navigationAgentEnabled", &CreatureBrain::m_isAgentEnabled);
}

void CreatureBrain::OnCreate() {
    Scenes::OriginShifted().Add(this, &CreatureBrain::FollowShift);
}

void CreatureBrain::FollowShift(Vec3 offset) {
    // The last position has to shift too: otherwise a shift of 1000 units in a tick of 0.02 s
    // would show up in Think as a speed of 50000.
    for (Vec3* place : {&m_home, &m_wanderCentre, &m_wanderGoal, &m_lastPosition}) *place += offset;
}

void CreatureBrain::OnStart() {
    m_isAwake = m_startsAwake;
    // The last position starts here as well, so that the first Think does not measure a jump from
    // the origin.
    m_home = m_wanderCentre = m_wanderGoal = m_lastPosition = Owner().Position();
}

void CreatureBrain::Damage(int /*amount*/, AttackerKind /*kind*/, GameObject* attacker, int /*force*/,
                           bool /*isCritical*/) {
    // A hit without an attacker ends here, so it does not play the hit animation either.
    if (m_state == CreatureState::Dead || !attacker) return;
    GameObject* culprit = nullptr;
    if (attacker->Layer() == STRIKER_LAYER) {
        culprit = attacker;
    } else if (attacker->Layer() == SHOT_LAYER && Hooks().shooterOf) {
        // The hook turns a shot into whoever fired it. Without a hook, or when it names nobody,
        // the creature keeps the target it had.
        culprit = Hooks().shooterOf(*attacker);
    }
    // The canTarget hook is not asked here. A culprit that it refuses is dropped by the next Think
    // in which the creature can act.
    if (culprit && culprit != m_target.Get()) Engage(*culprit);
    // A sleeper that is struck wakes up.
    if (m_target) m_isAwake = true;
    Animator* animator = BodyAnimator();
    if (animator && !animator->GetBool(IS_ATTACKING) && !m_hitTrigger.IsEmpty()) animator->SetTrigger(m_hitTrigger);
}

void CreatureBrain::SetCurrentTarget(GameObject* target) {
    m_target = target;
}

// Dead is left only through ResetAI: Damage and ReturnToDefaultState return early in this state,
// and Think stops the motor.
void CreatureBrain::EnterDeadState() {
    m_state = CreatureState::Dead;
    m_target = {};
    m_velocity = Vec3(0.0f);
    if (Animator* animator = BodyAnimator()) {
        animator->SetBool(IS_HUNTING, false);
        animator->SetFloat(SPEED, 0.0f);
        if (!m_dieTrigger.IsEmpty()) animator->SetTrigger(m_dieTrigger);
    }
}

void CreatureBrain::RefreshWanderPosition() {
    // The home stays where it was, so Return still leads to the old place, and GoHome then sets
    // the wander centre back to it.
    m_wanderCentre = m_wanderGoal = Owner().Position();
}

void CreatureBrain::ReturnToDefaultState() {
    if (m_state == CreatureState::Dead) return;
    m_target = {};
    // Height is ignored: 0.8 away from home counts as being there and gives Idle, while 3 away
    // gives Return.
    m_state =
        Distance(Flat(Owner().Position()), Flat(m_home)) > HOME_REACH ? CreatureState::Return : CreatureState::Idle;
    if (Animator* animator = BodyAnimator()) animator->SetBool(IS_HUNTING, false);
}

void CreatureBrain::ResetAI() {
    m_state = CreatureState::Idle;
    m_target = {};
    m_isAwake = true;
    m_isFrozen = m_isStopped = false;
    m_isAgentEnabled = true;
    m_home = m_lastPosition = Owner().Position();
    RefreshWanderPosition();
    // The clock runs on through a reset, so the pause has to be counted from its present value.
    m_nextWander = m_clock + m_minWanderPause;
}

float CreatureBrain::ChaseDistance() const {
    const Vec3 from = Flat(Owner().Position());
    // With the default limit of 25, a creature 30 from home whose target is 5 away gives up when
    // measured from the start, but goes on when measured from the target.
    if (m_chaseLimit == ChaseLimit::FromStart) return Distance(from, Flat(m_home));
    return m_target ? Distance(from, Flat(m_target->Position())) : 0.0f;
}

Animator* CreatureBrain::BodyAnimator() {
    // While no animator is found, each call searches again, and callers have to cope with null.
    if (!m_animator) m_animator = Owner().GetComponentInChildren<Animator>();
    return m_animator;
}

bool CreatureBrain::IsValidTarget(const GameObject* target) const {
    if (!target || !target->IsActive() || target == &Owner()) return false;
    return !Hooks().canTarget || Hooks().canTarget(*this, *target);
}

void CreatureBrain::Engage(GameObject& target) {
    // This has to be compared before the target is assigned, or the engaged hook would never be
    // called.
    const bool isNew = &target != m_target.Get();
    m_target = &target;
    m_isAwake = true;
    // An attacking creature stays in Attack; Chase sorts out by distance in the next tick whether
    // the new target is within reach.
    if (m_state != CreatureState::Attack) m_state = CreatureState::Chase;
    if (Animator* animator = BodyAnimator()) animator->SetBool(IS_HUNTING, true);
    if (isNew && Hooks().engaged) Hooks().engaged(*this, target);
}

void CreatureBrain::GiveUp() {
    // The hook comes first because ReturnToDefaultState clears the target.
    if (GameObject* target = m_target; target && Hooks().gaveUpChase) Hooks().gaveUpChase(*this, *target);
    ReturnToDefaultState();
}

void CreatureBrain::Think(AIRig& rig) {
    const float deltaTime = rig.DeltaTime();
    m_clock += deltaTime;
    const Vec3 position = Owner().Position();
    // Velocity comes from the distance really covered, not from what the motor was told: 0.1 units
    // in 0.02 s give 5. A tick without time keeps the last value and avoids a division by zero.
    if (deltaTime > 0.0f) m_velocity = (position - m_lastPosition) / deltaTime;
    m_lastPosition = position;
    if (Animator* animator = BodyAnimator()) animator->SetFloat(SPEED, Length(Flat(m_velocity)));

    AIMotor* motor = rig.Motor();
    const bool canAct = m_isAwake && !m_isFrozen && m_state != CreatureState::Dead;
    if (!canAct || !m_isAgentEnabled || m_isStopped) {
        if (motor) motor->Stop();
        // A creature that is merely stopped, or whose agent is off, can still lose its target. A
        // frozen or sleeping one keeps even an invalid target until it can act again.
        if (canAct && m_target && !IsValidTarget(m_target)) ReturnToDefaultState();
        Publish(rig);
        return;
    }

    // This comes before the switch, so that the same tick already goes on with Return or Idle
    // instead of chasing a target that no longer counts.
    if (m_target && !IsValidTarget(m_target)) ReturnToDefaultState();
    switch (m_state) {
    case CreatureState::Idle:
    case CreatureState::Wander:
        LookOut(rig);
        // LookOut may just have started a chase. Without this second test, Wander could set the
        // state back to Idle and stop the motor.
        if (m_state == CreatureState::Idle || m_state == CreatureState::Wander) Wander(rig);
        break;
    case CreatureState::Chase:
    case CreatureState::Attack: Chase(rig); break;
    case CreatureState::Return: GoHome(rig); break;
    case CreatureState::Dead: break;
    }
    Publish(rig);
}

void CreatureBrain::LookOut(AIRig& rig) {
    if (m_clock < m_nextLook) return;
    m_nextLook = m_clock + m_lookInterval;
    const Sensor* sensor = rig.FindSensor(m_sensor);
    if (!sensor) return;
    AspectList seen;
    sensor->Sense(seen);
    GameObject* nearest = nullptr;
    // Starting from infinity lets the first valid form win; of two at the same distance the
    // earlier one is kept.
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const DetectedAspect& aspect : seen) {
        GameObject* form = aspect.form;
        if (!IsValidTarget(form)) continue;
        const float distance = Distance(form->Position(), Owner().Position());
        if (distance < nearestDistance) {
            nearest = form;
            nearestDistance = distance;
        }
    }
    if (nearest) Engage(*nearest);
}

void CreatureBrain::Wander(AIRig& rig) {
    AIMotor* motor = rig.Motor();
    if (!motor) return;
    if (!m_canWander || m_wanderRadius <= 0.0f) {
        m_state = CreatureState::Idle;
        motor->Stop();
        return;
    }
    if (m_state == CreatureState::Idle) {
        motor->Stop();
        if (m_clock < m_nextWander) return;
        const Vec2 offset = Random::InsideUnitCircle() * m_wanderRadius;
        // The offset lies in the ground plane at the centre's height: with radius 6, a draw of
        // (0.5, -0.5) around (10, 2, 5) gives (13, 2, 2). The walk there begins in this same tick.
        m_wanderGoal = m_wanderCentre + Vec3(offset.x, 0.0f, offset.y);
        m_state = CreatureState::Wander;
    }
    motor->SetSpeed(m_walkSpeed);
    const MoveTarget goal(m_wanderGoal, HOME_REACH);
    if (motor->MoveTo(goal) || motor->IsAt(goal)) {
        motor->Stop();
        m_state = CreatureState::Idle;
        m_nextWander = m_clock + Random::Range(m_minWanderPause, m_maxWanderPause);
    }
}

void CreatureBrain::Chase(AIRig& rig) {
    // The limit is tested before the motor is fetched, so a chase also ends on a rig without one.
    if (ChaseDistance() > m_maxChaseDistance) {
        GiveUp();
        GoHome(rig);
        return;
    }
    AIMotor* motor = rig.Motor();
    if (!motor) return;
    Animator* animator = BodyAnimator();
    const bool isAttacking = animator && animator->GetBool(IS_ATTACKING);
    const float distance = Distance(Flat(Owner().Position()), Flat(m_target->Position()));
    // With the default reach of 2.2 it runs beyond 2.2, walks closer down to 1.54, and may strike
    // from 1.76 inward. The strike share has to stay above the closing share, or it would stop
    // walking before it may strike.
    const MoveTarget target(m_target->Position(), m_attackRange * CLOSING_SHARE);
    if (distance > m_attackRange) {
        m_state = CreatureState::Chase;
        // While a blow plays, neither a special attack nor a new run is started.
        if (isAttacking) return;
        if (TrySpecial(distance)) {
            motor->Stop();
            return;
        }
        motor->SetSpeed(m_runSpeed);
        motor->MoveTo(target);
        return;
    }
    m_state = CreatureState::Attack;
    // It strikes from the edge of its reach, and closes in between blows.
    if (!isAttacking && distance > m_attackRange * CLOSING_SHARE) {
        motor->SetSpeed(m_walkSpeed);
        motor->MoveTo(MoveTarget(m_target->Position(), m_attackRange * CLOSING_SHARE));
    } else {
        motor->Stop();
    }
    if (isAttacking) return;
    if (!IsFacingTarget()) {
        motor->FaceAt(target);
        return;
    }
    if (m_clock >= m_nextAttack && animator && distance <= m_attackRange * STRIKE_SHARE) {
        animator->SetTrigger(m_attackTrigger);
        // The interval counts from the trigger, not from the end of the blow.
        m_nextAttack = m_clock + m_attackInterval;
    }
}

bool CreatureBrain::IsFacingTarget() const {
    const Vec3 way = Flat(m_target->Position() - Owner().Position());
    // Closer than 0.001 there is no usable direction, so it counts as facing. Otherwise the dot
    // product of the two unit vectors is the cosine of the angle: 20 degrees give 0.94 and pass,
    // 30 give 0.87 and fail.
    return LengthSquared(way) < 1e-6f || Dot(Normalized(way), Normalized(Flat(Owner().Forward()))) >= STRIKE_COSINE;
}

bool CreatureBrain::TrySpecial(float distance) {
    if (m_specialTrigger.IsEmpty() || m_clock < m_nextSpecial) return false;
    if (distance < m_specialMinRange || distance > m_specialMaxRange || !IsFacingTarget()) return false;
    Animator* animator = BodyAnimator();
    if (!animator) return false;
    animator->SetTrigger(m_specialTrigger);
    // The deadline moves only when the trigger has been set, so a tick that fails on range or
    // facing can try again in the next one.
    m_nextSpecial = m_clock + m_specialInterval;
    return true;
}

// The creature does not look for targets on its way home; being struck can still turn it to a
// chase.
void CreatureBrain::GoHome(AIRig& rig) {
    AIMotor* motor = rig.Motor();
    if (!motor) return;
    const MoveTarget home(m_home, HOME_REACH);
    motor->SetSpeed(m_runSpeed);
    if (motor->MoveTo(home) || motor->IsAt(home)) {
        motor->Stop();
        m_state = CreatureState::Idle;
        m_wanderCentre = m_home;
        m_nextWander = m_clock + m_minWanderPause;
    }
}

void CreatureBrain::Publish(AIRig& rig) const {
    // The state's number is the index here, so the names must keep the order of CreatureState:
    // Return is 4 and gives the fifth name.
    static constexpr const char* STATES[] = {"Idle", "Wander", "Chase", "Attack", "Return", "Dead"};
    rig.Memory().Set(CREATURE_STATE, Name(STATES[static_cast<int>(m_state)]));
    rig.Memory().Set(TARGET, m_target.Get());
}

void CreatureBrainStep::OnInitialize() {
    m_brain = Body().GetComponent<CreatureBrain>();
}

void CreatureBrainStep::OnBeforeTick() {
    // A switched-off mind, as a spawned creature's is until its spawner wakes it, thinks nothing.
    if (m_brain && m_brain->IsEnabled()) m_brain->Think(Rig());
}

}
