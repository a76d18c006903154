/*
 * Moves a capsule by root motion, with gravity and jumps on land, and with buoyancy and a pull
 * towards a set height in water. On land Step only updates the vertical speed and a later Move
 * turns it into distance, so Step belongs before Move in a frame. In water Step moves the body
 * itself. Two motors may share one capsule, which OnEnter switches on and OnExit switches off.
 */
#include "game/player/motion/Motors.h"

#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "game/core/time/TimeManager.h"

#include <algorithm>
#include <cmath>

namespace Velmorian {

namespace {

/// Metres a second; keeps a standing body touching the ground.
constexpr float RESTING_VELOCITY = -1.0f;
constexpr float STABILISED_TOLERANCE = 0.05f;

// Multiplying on the right turns the body about its own axes. Normalising stops rounding errors
// from building up over many small turns.
void TurnBy(GameObject& body, const Quat& deltaRotation) {
    body.SetRotation(glm::normalize(body.Rotation() * deltaRotation));
}

}

void CapsuleMotor::Describe(Type<CapsuleMotor>& type) {
    type.Field("characterController", &CapsuleMotor::m_characterController);
    type.Field("colliderRadius", &CapsuleMotor::m_colliderRadius);
    type.Field("colliderHeight", &CapsuleMotor::m_colliderHeight);
}

CharacterMover* CapsuleMotor::GetCharacterController() const {
    return m_characterController;
}

void CapsuleMotor::SetCharacterController(CharacterMover* capsule) {
    m_characterController = capsule;
}

void CapsuleMotor::OnStart() {
    // A capsule that was handed over earlier is kept.
    if (!m_characterController) m_characterController = GetComponent<CharacterMover>();
}

void CapsuleMotor::OnEnter() {
    if (!m_characterController) return;
    m_characterController->SetEnabled(true);
    // A size of zero leaves the capsule's own size as it is.
    if (m_colliderRadius > 0.0f) m_characterController->SetRadius(m_colliderRadius);
    if (m_colliderHeight > 0.0f) m_characterController->SetHeight(m_colliderHeight);
}

void CapsuleMotor::OnExit() {
    if (m_characterController) m_characterController->SetEnabled(false);
}

void LandMotor::Describe(Type<LandMotor>& type) {
    type.Base<CapsuleMotor>();
    type.Field("jumpHeight", &LandMotor::m_jumpHeight);
    type.Field("gravity", &LandMotor::m_gravity);
    type.Field("terminalVelocity", &LandMotor::m_terminalVelocity);
    type.Field("gravityWeight", &LandMotor::m_gravityWeight);
}

void LandMotor::OnStart() {
    // The base finds the capsule first; without it the grounding check would do nothing.
    CapsuleMotor::OnStart();
    ForcedGroundingCheck();
}

bool LandMotor::CanMove() const {
    return m_characterController != nullptr;
}

bool LandMotor::IsGrounded() const {
    return !m_allowGravity || !m_characterController || m_characterController->IsGrounded();
}

float LandMotor::GetJumpSpeed(float height) const {
    // The launch speed that gravity uses up exactly at the given height: gravity 10 and height
    // 1.25 give the root of 25, so 5 metres a second.
    return std::sqrt(2.0f * m_gravity * height);
}

void LandMotor::ForcedGroundingCheck() {
    MoveSimple(UP * (RESTING_VELOCITY * TimeManager::DeltaTime()));
}

void LandMotor::Jump() {
    if (!CanMove()) return;
    m_isJumping = true;
    m_verticalVelocity = GetJumpSpeed(m_jumpHeight);
}

void LandMotor::Step() {
    if (!CanMove()) return;
    m_verticalVelocity = std::max(m_verticalVelocity - m_gravity * TimeManager::DeltaTime(), -m_terminalVelocity);
    // Keeps fall speed from building up while the body stands. It also ends a jump if the capsule
    // is still grounded at this point, so a Move has to lift it off before the next Step.
    if (IsGrounded()) m_verticalVelocity = RESTING_VELOCITY;
    if (m_verticalVelocity <= 0.0f) m_isJumping = false;
}

bool LandMotor::FollowsAnimation(float gravityWeight) const {
    // At zero weight the clip alone decides the path, even in the air.
    return gravityWeight <= 0.0f || (IsGrounded() && !m_isJumping);
}

void LandMotor::Move(const Vec3& deltaPosition) {
    if (!CanMove()) return;
    const float weight = m_allowGravity ? m_gravityWeight : 0.0f;
    if (FollowsAnimation(weight)) m_lastDeltaPosition = deltaPosition;

    Vec3 step = m_lastDeltaPosition;
    // Blends the clip's height change with that of gravity: 0.04 and -0.02 at weight 0.5 give
    // 0.01. With gravity off the weight is 0 and the clip's value stands.
    step.y = Lerp(step.y, m_verticalVelocity * TimeManager::DeltaTime(), weight);
    // Pressing down as far as the body goes forward keeps it on any slope up to 45 degrees.
    if (IsGrounded() && weight > 0.0f && !m_isJumping)
        step.y -= std::max(m_characterController->StepOffset(), Length(Flat(step)));
    m_characterController->Move(step);
}

void LandMotor::MoveSimple(const Vec3& deltaPosition) {
    if (CanMove()) m_characterController->Move(deltaPosition);
}

void LandMotor::Rotate(const Quat& deltaRotation) {
    if (CanMove()) TurnBy(m_characterController->Owner(), deltaRotation);
}

bool HumanoidMotor::CanMove() const {
    return m_characterController && m_characterController->IsEnabled();
}

void SwimmingMotor::Describe(Type<SwimmingMotor>& type) {
    type.Base<CapsuleMotor>();
    type.Field("groundMask", &SwimmingMotor::m_groundMask);
    type.Field("grounCheckOffset", &SwimmingMotor::m_grounCheckOffset);
    type.Field("pushForce", &SwimmingMotor::m_pushForce);
    type.Field("buoyancyForce", &SwimmingMotor::m_buoyancyForce);
    type.Field("adjustmentForce", &SwimmingMotor::m_adjustmentForce);
    type.Message("EnableDepthCorrection", &SwimmingMotor::EnableDepthCorrection);
    type.Message("DisableDepthCorrection", &SwimmingMotor::DisableDepthCorrection);
}

bool SwimmingMotor::IsStabilised() const {
    // Being too high counts as well: for a depth of 10, heights of 9.96 and 12 pass, 9.9 doesn't.
    return m_characterController &&
           m_characterController->Owner().Position().y - m_desiredDepth >= -STABILISED_TOLERANCE;
}

void SwimmingMotor::Step() {
    if (!m_characterController) return;
    const GameObject& body = m_characterController->Owner();
    const float deltaTime = TimeManager::DeltaTime();
    // A negative speed means that the plunge still runs. Buoyancy raises it to zero or above, and
    // only then does depth correction take over.
    if (m_downwardVelocity < 0.0f) {
        m_downwardVelocity += m_buoyancyForce * deltaTime;
        MoveSimple(UP * (m_downwardVelocity * deltaTime));
    } else if (m_allowDepthCorrection) {
        const float reach = m_adjustmentForce * deltaTime;
        // Clamping limits the speed and prevents overshoot. With a reach of 0.04 a body 0.3 too
        // low rises 0.04, and one 0.01 too low rises just 0.01.
        MoveSimple(UP * Clamp(m_desiredDepth - body.Position().y, -reach, reach));
    }
    m_isGrounded = Physics::Raycast({body.Position(), DOWN}, m_grounCheckOffset, m_groundMask).has_value();
}

void SwimmingMotor::MoveSimple(const Vec3& deltaPosition) {
    if (!m_characterController) return;
    GameObject& body = m_characterController->Owner();
    // A disabled capsule can't carry the body, so the position is set directly, without
    // collisions.
    if (m_useNoCollsionMovement || !m_characterController->IsEnabled())
        body.SetPosition(body.Position() + deltaPosition);
    else
        m_characterController->Move(deltaPosition);
}

void SwimmingMotor::Rotate(const Quat& deltaRotation) {
    if (m_characterController && m_characterController->IsEnabled())
        TurnBy(m_characterController->Owner(), deltaRotation);
}

}
