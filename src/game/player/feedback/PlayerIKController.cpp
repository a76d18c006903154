/*
 * Applies one foot IK setting to a class's model: to the grounder at once, and to the biped solver
 * after a delay, through a message called by name.
 */
#include "game/player/feedback/PlayerIKController.h"

#include "engine/animation/BipedIK.h"
#include "engine/animation/FootGrounder.h"
#include "game/core/classes/PlayerClass.h"

namespace Velmorian {

void PlayerIKController::Describe(Type<PlayerIKController>& type) {
    type.Field("enableFootIK", &PlayerIKController::m_enableFootIK);
    type.Field("delay", &PlayerIKController::m_delay);
    type.Message("ActivateBipedIK", &PlayerIKController::ActivateBipedIK);
}

void PlayerIKController::ConfigureFootIK(PlayerClass& playerClass) {
    if (auto* grounder = playerClass.model->GetComponent<FootGrounder>()) grounder->SetEnabled(m_enableFootIK);
    m_bipedIK = playerClass.model->GetComponent<BipedIK>();
    if (m_bipedIK) Invoke("ActivateBipedIK", m_delay);
}

void PlayerIKController::ActivateBipedIK() {
    // The reference is read when the delay is over, so a class configured meanwhile gets the
    // setting in place of the earlier one.
    if (m_bipedIK) m_bipedIK->SetEnabled(m_enableFootIK);
}

}
