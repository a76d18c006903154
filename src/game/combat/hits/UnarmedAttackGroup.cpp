/*
 * Passes attacker, arming and disarming on to each member, so that a controller can treat several
 * parts as one under the group's own id.
 */
#include "game/combat/hits/UnarmedAttackGroup.h"

namespace Velmorian {

void UnarmedAttackGroup::Describe(Type<UnarmedAttackGroup>& type) {
    type.Field("id", &UnarmedAttackGroup::m_id);
    type.Field("unarmedAttackTriggers", &UnarmedAttackGroup::m_unarmedAttackTriggers);
}

void UnarmedAttackGroup::SetAttacker(Character* attacker) {
    for (UnarmedAttackStatus* member : m_unarmedAttackTriggers)
        if (member) member->SetAttacker(attacker);
}

void UnarmedAttackGroup::OnEnableCollision() {
    for (UnarmedAttackStatus* member : m_unarmedAttackTriggers)
        if (member) member->OnEnableCollision();
}

void UnarmedAttackGroup::OnDisableCollision() {
    // Members that a hit has already disarmed are told too, which lets a trigger raise its end
    // event.
    for (UnarmedAttackStatus* member : m_unarmedAttackTriggers)
        if (member) member->OnDisableCollision();
}

}
