/*
 * Runs the health, energy, buffs and death of a character that is not the player. Both pools start
 * full, and each buff operation raises BuffsChanged only when the list reports a change. On death
 * the creature is settled first and the base class raises its event afterwards.
 */
#include "game/core/characters/GenericCharacter.h"

#include "engine/ai/CreatureAI.h"
#include "game/combat/hits/CombatController.h"

namespace Velmorian {
namespace {

void LayToRest(CreatureAI& creature, Character& character) {
    // Target and engagement are read before EnterDeadState, so they are those the creature had
    // when it died.
    const GameObject* target = creature.CurrentTarget();
    CombatController* engagement = target ? target->GetComponent<CombatController>() : nullptr;
    creature.EnterDeadState();
    if (engagement) engagement->OnUnregisterEnemy(&character);
    // The remaining steps are for a creature that died without a target.
    if (target) return;
    creature.SetNavigationAgentEnabled(true);
    creature.SetFrozen(true);
    creature.StopMovement();
}

}

void GenericCharacter::Describe(Type<GenericCharacter>& type) {
    type.Field("level", &GenericCharacter::m_level);
    type.Field("maxDamageReduction", &GenericCharacter::m_maxDamageReduction);
    type.Field("faction", &GenericCharacter::m_faction);
    type.Field("stats", &GenericCharacter::m_stats);
    type.Field("onDead", &GenericCharacter::HealthDepleted);
}

void GenericCharacter::OnCreate() {
    // Left at 0, the character would be skipped by the regeneration as dead.
    m_health = m_stats.MaxHealth();
    m_energy = m_stats.MaxEnergy();
}

void GenericCharacter::OnUpdate() {
    if (m_buffs.Update()) BuffsChanged(*this);
}

void GenericCharacter::AddBuff(std::shared_ptr<Buff> buff) {
    if (m_buffs.Add(std::move(buff))) BuffsChanged(*this);
}

void GenericCharacter::RemoveBuff(const std::shared_ptr<Buff>& buff) {
    if (m_buffs.Remove(buff)) BuffsChanged(*this);
}

void GenericCharacter::RemoveBuff(int index) {
    if (m_buffs.RemoveAt(index)) BuffsChanged(*this);
}

void GenericCharacter::RaiseHealthDepletedEvent() {
    if (CreatureAI* creature = GetComponent<CreatureAI>()) LayToRest(*creature, *this);
    Character::RaiseHealthDepletedEvent();
}

}
