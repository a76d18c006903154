/*
 * Carries calls for help and flight between one character and its squad controller. Outgoing
 * requests name this member as the sender; calls from the squad are passed to whichever controller
 * the same object carries. Death is announced through Dead, whether health runs out or the object
 * is destroyed.
 */
#include "game/ai/frame/SquadMember.h"

#include "game/ai/creatures/CreatureControllerAggressive.h"
#include "game/ai/frame/AIController.h"
#include "game/ai/frame/SquadController.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void SquadMember::SetSquadController(SquadController* squad) {
    m_squadController = squad;
}

void SquadMember::RequestAssistance(GameObject* opponent) {
    if (m_squadController && opponent) m_squadController->OnAssistanceRequested(*this, *opponent);
}

void SquadMember::Flee() {
    if (m_squadController) m_squadController->OnFlee(*this);
}

void SquadMember::OnAssistanceRequested(GameObject* opponent) {
    if (auto* humanoid = GetComponent<AIController>()) humanoid->OnAssistanceRequested(opponent);
    if (auto* creature = GetComponent<CreatureControllerAggressive>()) creature->OnAssistanceRequested(opponent);
}

void SquadMember::OnFlee() {
    if (auto* creature = GetComponent<CreatureControllerAggressive>()) creature->OnFlee();
}

void SquadMember::OnCreate() {
    if (auto* character = GetComponent<Character>()) character->HealthDepleted.Add(this, &SquadMember::ReportDeath);
}

void SquadMember::ReportDeath() {
    // The flag is set before Dead is raised, and std::exchange returns its old value. A member
    // that dies and is destroyed later gets true the second time and stays silent.
    if (!std::exchange(m_hasReportedDeath, true)) Dead(*this);
}

}
