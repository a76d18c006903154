/*
 * Turns move and face targets into motion in stages that share the rig's Kinematic. Load copies
 * the body's pose into it and clears the last tick's turn, Move and Face steer it, and Apply
 * integrates it, feeds the animator and then moves or turns the body. Move and Face never touch
 * the body themselves, so their results show only after Apply. The yaw angles they note on the way
 * are kept for the animator parameters.
 */
#include "game/ai/frame/RuntimeAvatarMotor.h"

#include <algorithm>

#include "engine/ai/AIRig.h"
#include "engine/ai/Navigator.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/RigidBody.h"

namespace Velmorian {

namespace {

constexpr float OFF_GRAPH_ARRIVAL_DISTANCE = 0.001f;

}

void MotorParameter::Describe(Type<MotorParameter>& type) {
    type.Field("parameterName", &MotorParameter::parameterName);
    type.Field("motorField", &MotorParameter::motorField);
    type.Field("dampTime", &MotorParameter::dampTime);
}

void RuntimeAvatarMotor::Describe(Type<RuntimeAvatarMotor>& type) {
    type.Field("speed", &RuntimeAvatarMotor::m_speed);
    type.Field("rotationSpeed", &RuntimeAvatarMotor::m_rotationSpeed);
    type.Field("closeEnoughDistance", &RuntimeAvatarMotor::m_closeEnoughDistance);
    type.Field("closeEnoughAngle", &RuntimeAvatarMotor::m_closeEnoughAngle);
    type.Field("faceBeforeMoveAngle", &RuntimeAvatarMotor::m_faceBeforeMoveAngle);
    type.Field("maxHeightOffset", &RuntimeAvatarMotor::m_maxHeightOffset);
    type.Field("allow3DMovement", &RuntimeAvatarMotor::m_allow3DMovement);
    type.Field("allow3DRotation", &RuntimeAvatarMotor::m_allow3DRotation);
    type.Field("allowOffGraphMovement", &RuntimeAvatarMotor::m_allowOffGraphMovement);
    type.Field("useRootMotion", &RuntimeAvatarMotor::m_useRootMotion);
    type.Field("overrideRootRotation", &RuntimeAvatarMotor::m_overrideRootRotation);
    type.Field("forwardedParameters", &RuntimeAvatarMotor::m_forwardedParameters);
}

// The configured fields are only starting values. Steering reads the current ones through the
// getters, so a later change has to go through the setters.
void RuntimeAvatarMotor::OnInitialize() {
    SetSpeed(m_speed);
    SetRotationSpeed(m_rotationSpeed);
    SetCloseEnoughDistance(m_closeEnoughDistance);
    SetCloseEnoughAngle(m_closeEnoughAngle);
    SetFaceBeforeMoveAngle(m_faceBeforeMoveAngle);

    m_bodyAnimator = Body().GetComponentInChildren<Animator>();
    m_characterMover = Body().GetComponent<CharacterMover>();
    m_physicsBody = Body().GetComponent<RigidBody>();
    // Until the navigator gives a waypoint, Move may fall back on this point. Starting at the body
    // keeps the character from heading for the world's origin.
    m_goodTarget = Body().Position();
}

void RuntimeAvatarMotor::SetAnimator(Animator* animator) {
    m_bodyAnimator = animator;
}

// Removes the first entry that equals the parameter in name, field and damp time; further
// duplicates stay. The overload by name removes every match.
void RuntimeAvatarMotor::RemoveForwardedParameter(const MotorParameter& parameter) {
    const auto entry = std::ranges::find(m_forwardedParameters, parameter);
    if (entry != m_forwardedParameters.end()) m_forwardedParameters.erase(entry);
}

void RuntimeAvatarMotor::RemoveForwardedParameter(Name name) {
    std::erase_if(m_forwardedParameters, [name](const MotorParameter& entry) {
        return entry.parameterName == name || entry.parameterName.IsEmpty();
    });
}

// Built anew for each steering call, so changed speeds or angles count from the next one. The
// values go in by position and must keep the order of SteeringLimits.
SteeringLimits RuntimeAvatarMotor::Limits() const {
    return {Speed(), RotationSpeed(), CloseEnoughAngle(), FaceBeforeMoveAngle(), m_allow3DMovement, m_allow3DRotation};
}

// Begins from the pose that the body really has, as root motion, physics or other code may have
// moved it since the last Apply. The two empty values drop the previous velocity and rotation.
void RuntimeAvatarMotor::Load() {
    Rig().GetKinematic() = {Body().Position(), EulerAngles(Body().Rotation()), {}, {}};
    m_turnAngle = m_angleToTarget = 0.0f;
}

// True means that there is nothing left to do: no valid target, target reached, or path used up.
// It does not prove that the character has arrived.
bool RuntimeAvatarMotor::Move() {
    const MoveTarget& target = GetMoveTarget();
    if (!target.IsValid() || IsAt(target)) return true;
    // A turn noted by an earlier step of this tick is not this move's.
    m_turnAngle = m_angleToTarget = 0.0f;

    const MoveTarget waypoint = Rig().GetNavigator().NextWaypoint(target);
    // Where leaving the graph is not allowed, a missing path ends the move instead of leaving it
    // running for ever.
    if (!m_allowOffGraphMovement && IsPathUsedUp()) return true;

    // Used as it stands when there is no waypoint and no leave to walk off the graph, but the path
    // is not used up: the body keeps to the last good waypoint.
    MoveTarget steeringPoint(m_goodTarget);
    if (waypoint.IsValid()) {
        m_goodTarget = waypoint.Position();
        // The stricter distance wins: with 0.1 for the motor and 0.5 for the target, the waypoint
        // is approached to within 0.1.
        steeringPoint = MoveTarget(m_goodTarget, std::min(CloseEnoughDistance(), target.closeEnoughDistance));
    } else if (m_allowOffGraphMovement) {
        // With a close-enough distance of 0.1 this passes on 0.001, so the steering does not stop
        // short of the target. IsAt still decides, in a later call, when the move is over.
        steeringPoint = MoveTarget(target.Position(), std::min(OFF_GRAPH_ARRIVAL_DISTANCE, CloseEnoughDistance()));
    }
    Rig().GetKinematic().SteerTowards(steeringPoint.Position(), steeringPoint.closeEnoughDistance, Limits(),
                                      Rig().DeltaTime());
    // Has to follow the steering, because it reads the rotation that the steering has just set.
    NoteTurnTowards(steeringPoint.Position());
    return false;
}

// An incomplete path is never used up, even at its last waypoint, since that is not the end of the
// way. An invalid path always is.
bool RuntimeAvatarMotor::IsPathUsedUp() const {
    const NavigationPath& path = Rig().GetNavigator().CurrentPath();
    return !path.IsValid() || (!path.isIncomplete && IsAt(MoveTarget(path.LastWaypoint(), CloseEnoughDistance())));
}

// Unlike Move, this returns false when there is no valid target.
bool RuntimeAvatarMotor::Face() {
    if (!GetFaceTarget().IsValid()) return false;
    const Vec3 point = GetFaceTarget().Position();
    const bool isFacing = Rig().GetKinematic().TurnTowards(point, Limits(), Rig().DeltaTime());
    NoteTurnTowards(point);
    return isFacing;
}

// Keeps the yaw to the point in any case, but reports it as a turn only if the body is turning. At
// 30 degrees off with no rotation, m_angleToTarget is 30 and m_turnAngle is 0.
void RuntimeAvatarMotor::NoteTurnTowards(Vec3 point) {
    const Kinematic& kinematic = Rig().GetKinematic();
    m_angleToTarget = kinematic.YawTo(point);
    m_turnAngle = kinematic.rotation != Vec3(0.0f) ? m_angleToTarget : 0.0f;
}

void RuntimeAvatarMotor::Stop() {
    Rig().GetKinematic().ResetVelocities();
}

// The navigator has the first say. With 3D movement the straight distance, height included, must
// also be within the target's limit.
bool RuntimeAvatarMotor::IsAt(const MoveTarget& target) const {
    if (!Rig().GetNavigator().IsAt(target)) return false;
    return !m_allow3DMovement || Distance(target.Position(), Body().Position()) <= target.closeEnoughDistance;
}

bool RuntimeAvatarMotor::IsFacing(const MoveTarget& target) const {
    if (!target.IsValid()) return false;
    const Kinematic& kinematic = Rig().GetKinematic();
    const Vec3 way = target.Position() - kinematic.position;
    // Without 3D rotation the height is left out: for a level body, a target 2 ahead and 2 up is 0
    // degrees off instead of 45.
    return Angle(kinematic.Forward(), m_allow3DRotation ? way : Flat(way)) <= CloseEnoughAngle();
}

void RuntimeAvatarMotor::Apply() {
    Kinematic& kinematic = Rig().GetKinematic();
    // Comes first, as the pose written below is the integrated one.
    kinematic.Integrate(Rig().DeltaTime());
    UpdateAnimatorParameters();

    if (!m_useRootMotion) MoveBody();
    // With root motion and the override, the animation moves the body while the motor turns it.
    // Without a turn the rotation is not written at all.
    const bool turnsBody = !m_useRootMotion || m_overrideRootRotation;
    if (turnsBody && kinematic.rotation != Vec3(0.0f)) Body().SetRotation(Euler(kinematic.orientation));
}

// An enabled mover comes first, then a rigid body that physics drives. Both take the velocity and
// work out the position themselves; only the last branch writes the integrated position. A
// disabled mover falls through to the other two.
void RuntimeAvatarMotor::MoveBody() const {
    const Kinematic& kinematic = Rig().GetKinematic();
    if (m_characterMover && m_characterMover->IsEnabled()) {
        m_characterMover->SimpleMove(kinematic.velocity);
    } else if (m_physicsBody && !m_physicsBody->IsKinematic()) {
        m_physicsBody->SetVelocity(kinematic.velocity);
    } else {
        Body().SetPosition(kinematic.position);
    }
}

void RuntimeAvatarMotor::UpdateAnimatorParameters() const {
    Animator* animator = m_bodyAnimator;
    if (!animator) return;
    // Apply calls this before it turns the body, so the velocity is seen in the rotation that the
    // body still has.
    const Vec3 localVelocity = Body().InverseTransformDirection(Rig().GetKinematic().velocity);
    // Content can build a field out of range by naming several at once.
    for (const auto& [name, field, dampTime] : m_forwardedParameters)
        if (static_cast<unsigned>(field) < static_cast<unsigned>(MotorField::Count))
            animator->SetFloat(name, ValueOf(field, localVelocity), dampTime, Rig().DeltaTime());
}

float RuntimeAvatarMotor::ValueOf(MotorField field, Vec3 localVelocity) const {
    const Vec3 rotation = Rig().GetKinematic().rotation;
    switch (field) {
    case MotorField::Speed: return Length(localVelocity);
    case MotorField::TurnAngle: return m_turnAngle;
    case MotorField::AngleToTarget: return m_angleToTarget;
    case MotorField::TurnBeforeMoveAngle:
        // Only the excess over the limit, with its sign: at a limit of 30, an angle of 50 gives
        // 20, -50 gives -20 and 20 gives 0.
        return m_angleToTarget - Clamp(m_angleToTarget, -FaceBeforeMoveAngle(), FaceBeforeMoveAngle());
    case MotorField::VelocityX: return localVelocity.x;
    case MotorField::VelocityY: return localVelocity.y;
    case MotorField::VelocityZ: return localVelocity.z;
    case MotorField::RotationX: return rotation.x;
    case MotorField::RotationSpeed:
    case MotorField::RotationY: return rotation.y;
    case MotorField::RotationZ: return rotation.z;
    case MotorField::Count: break;
    }
    return 0.0f;
}

}
