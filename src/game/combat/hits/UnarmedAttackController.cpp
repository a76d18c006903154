/*
 * Turns the begin and end messages of an attack into arming and disarming one body part,
 * remembered between the two in m_activeTrigger.
 */
#include "game/combat/hits/UnarmedAttackController.h"

#include "game/core/characters/Character.h"

#include <algorithm>

namespace Velmorian {

void UnarmedAttackController::Describe(Type<UnarmedAttackController>& type) {
    type.Field("unarmedAttackTriggers", &UnarmedAttackController::m_unarmedAttackTriggers);
    type.Message("OnMeleeAttackBegin", &UnarmedAttackController::OnMeleeAttackBegin);
    type.Message("OnMeleeAttackEnd", &UnarmedAttackController::OnMeleeAttackEnd);
}

void UnarmedAttackController::OnMeleeAttackBegin(std::string_view meleeTrigger) {
    const auto named = std::ranges::find_if(m_unarmedAttackTriggers, [&](const UnarmedAttackStatus* status) {
        return status && status->ID() == meleeTrigger;
    });
    // An unknown name clears the remembered part, so the end message that follows disarms nothing.
    m_activeTrigger = named == m_unarmedAttackTriggers.end() ? nullptr : *named;
    if (m_activeTrigger) m_activeTrigger->OnEnableCollision();
}

void UnarmedAttackController::OnMeleeAttackEnd() {
    if (m_activeTrigger) m_activeTrigger->OnDisableCollision();
}

void UnarmedAttackController::OnStart() {
    // Without an attacker a part hits nothing. Parts added after this has run get none here.
    for (UnarmedAttackStatus* status : m_unarmedAttackTriggers)
        if (status) status->SetAttacker(GetComponent<Character>());
}

}
