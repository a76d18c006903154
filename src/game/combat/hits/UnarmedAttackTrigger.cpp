/*
 * Adds attack events to the arming of MeleeStatus and deals the damage of a body part. A hit is
 * offered to LandCreatureHitOnPlayer first, and only one that it does not take gets the standard
 * damage, text and feedback.
 */
#include "game/combat/hits/UnarmedAttackTrigger.h"

#include "game/ai/creatureai/CreatureAIBridge.h"
#include "game/combat/feedback/CombatTextSystem.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void UnarmedAttackTrigger::Describe(Type<UnarmedAttackTrigger>& type) {
    type.Base<AttackStatus>();
    type.Field("id", &UnarmedAttackTrigger::m_id);
    type.Field("onAttackStart", &UnarmedAttackTrigger::m_onAttackStart);
    type.Field("onAttackEnd", &UnarmedAttackTrigger::m_onAttackEnd);
}

void UnarmedAttackTrigger::OnEnableCollision() {
    MeleeStatus::OnEnableCollision();
    m_onAttackStart();
}

// Also reached from MeleeStatus::OnDisable, so the end event may come without a start.
void UnarmedAttackTrigger::OnDisableCollision() {
    MeleeStatus::OnDisableCollision();
    m_onAttackEnd();
}

void UnarmedAttackTrigger::DealDamage(Character& defender, const AttackHitInfo& hit) {
    if (LandCreatureHitOnPlayer(*hit.attacker, defender)) return;
    const DamageResult damage = RPGUtils::CalculateStandardDamage(defender, *hit.attacker, hit);
    // The text appears at the striking part, not at the defender.
    if (InvolvesPlayer(defender))
        CombatTextSystem::CreateCombatText({.amount = damage.finalDamage,
                                            .position = Owner().Position(),
                                            .isCritical = damage.isCritical,
                                            .isPlayerDamage = true});
    GivePlayerFeedback(defender, damage);
}

}
