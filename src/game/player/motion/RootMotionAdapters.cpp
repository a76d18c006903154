/*
 * Feeds the land motor from the animator beside it: the gravity weight on each update, and for
 * RootMotionAdapter also a capsule at start and the clips' movement.
 */
#include "game/player/motion/RootMotionAdapters.h"

#include "engine/physics/CharacterMover.h"
#include "game/player/motion/Motors.h"

namespace Velmorian {

void GravityWeightAdapter::OnStart() {
    m_motor = GetComponent<LandMotor>();
}

void GravityWeightAdapter::OnUpdate() {
    if (!m_animator) m_animator = GetComponent<Animator>();
    if (m_motor && m_animator) m_motor->SetGravityWeight(m_animator->GetFloat("GravityWeight"));
}

void RootMotionAdapter::Describe(Type<RootMotionAdapter>& type) {
    type.Field("characterController", &RootMotionAdapter::m_characterController);
}

void RootMotionAdapter::OnStart() {
    // The base finds m_motor, so it must run before the capsule is handed over.
    GravityWeightAdapter::OnStart();
    if (!m_characterController) m_characterController = GetComponentInParent<CharacterMover>();
    if (m_motor) m_motor->SetCharacterController(m_characterController);
}

void RootMotionAdapter::OnAnimatorMove() {
    // OnUpdate finds the animator, so root motion is dropped until then.
    if (!m_motor || !m_animator) return;
    m_motor->Move(m_animator->DeltaPosition());
    m_motor->Rotate(m_animator->DeltaRotation());
}

}
