/*
 * Moves the look-at solver's weight towards a target that depends on swimming, depth and the
 * playing clip. Enable fetches the solver, and OnUpdate lets go of it once the swim is over and
 * the weight is back at zero.
 */
#include "game/player/feedback/PlayerSwimIKController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/LookAtIK.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

void PlayerSwimIKController::Describe(Type<PlayerSwimIKController>& type) {
    type.Field("lookAtSmoothing", &PlayerSwimIKController::m_lookAtSmoothing);
    type.Field("clampIKWeight", &PlayerSwimIKController::m_clampIKWeight);
}

void PlayerSwimIKController::Enable() {
    m_isSwimming = true;
    m_lookIK = GetComponent<LookAtIK>();
    m_lookIK->SetEnabled(true);
    // Starting from zero lets the head rise gradually, not snap up.
    m_lookIK->SetWeight(0.0f);
}

void PlayerSwimIKController::OnUpdate() {
    if (!m_lookIK) return;
    // With a smoothing of 2 and a frame of 0.02 seconds the weight moves by at most 0.04.
    m_lookIK->SetWeight(MoveTowards(m_lookIK->Weight(), TargetWeight(), m_lookAtSmoothing * TimeManager::DeltaTime()));
    // A submerged swimmer also reaches zero, but keeps the solver so that the head can lift again
    // at the surface.
    if (m_isSwimming || m_lookIK->Weight() > 0.0f) return;
    m_lookIK->SetEnabled(false);
    m_lookIK = nullptr;
}

float PlayerSwimIKController::TargetWeight() const {
    const Animator* animator = m_isSwimming && !m_isSubmerged ? GetComponent<Animator>() : nullptr;
    return animator ? Clamp(animator->GetFloat("Swim_IKWeight"), 0.0f, m_clampIKWeight) : 0.0f;
}

}
