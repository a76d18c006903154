/*
 * Links a townsperson's messages and status effects to its combat module and its animator.
 * Messages about hits, witnessed attacks, panic and death are passed to the module, which is
 * looked up afresh each time. Stun, slow-down and knock-down act on the animator alone. The rig
 * and the character are found once in OnCreate, while the animator may arrive or change later with
 * a generated avatar.
 */
#include "game/ai/humanoids/AIControllerPassive.h"

#include "engine/ai/AIRig.h"
#include "engine/animation/Animator.h"
#include "game/ai/frame/AINames.h"
#include "game/ai/frame/SlowDown.h"
#include "game/ai/humanoids/AIPassiveCombatModule.h"
#include "game/combat/hits/AttackHitInfo.h"
#include "game/core/avatars/RuntimeAvatarGenerator.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void AIControllerPassive::Describe(Type<AIControllerPassive>& type) {
    using Self = AIControllerPassive;
    type.Message("OnHitByAttack", &Self::OnHitByAttack);
    type.Message("OnWitnessAttack", &Self::OnWitnessAttack);
    type.Message("OnValidateOpponents", &Self::OnValidateOpponents);
    type.Message("OnBeginPanicking", &Self::OnBeginPanicking);
    type.Message("ClearPursuer", &Self::ClearPursuer);
    type.Message("OnDead", &Self::OnDead);
}

// With a generator the animator is searched for on creation and again on each update of the
// avatar, so that the pointer does not stay with a replaced figure. Without one the figure is
// already there and a single search is enough.
void AIControllerPassive::OnCreate() {
    m_aiRig = GetComponentInChildren<AIRig>();
    m_character = GetComponent<Character>();
    if (auto* generator = GetComponent<RuntimeAvatarGenerator>()) {
        generator->CharacterCreated.Add(this, &AIControllerPassive::FindAnimator);
        generator->CharacterUpdated.Add(this, &AIControllerPassive::FindAnimator);
    } else {
        FindAnimator();
    }
}

void AIControllerPassive::FindAnimator() {
    m_animator = GetComponentInChildren<Animator>();
}

// A module that exists but is not yet initialised is treated as missing. Messages that arrive
// before then are dropped, not queued.
AIPassiveCombatModule* AIControllerPassive::CombatModule() const {
    AIPassiveCombatModule* module = m_aiRig ? m_aiRig->FindModule<AIPassiveCombatModule>() : nullptr;
    return module && module->IsInitialized() ? module : nullptr;
}

void AIControllerPassive::OnHitByAttack(const AttackHitInfo& hit) {
    if (AIPassiveCombatModule* module = CombatModule()) module->OnHit(hit.attacker);
}

// The attacker may be null, and is checked before its Character is fetched for the module.
void AIControllerPassive::OnWitnessAttack(GameObject* attacker) {
    AIPassiveCombatModule* module = CombatModule();
    if (module && attacker) module->OnWitnessAttack(attacker->GetComponent<Character>());
}

void AIControllerPassive::OnValidateOpponents() {
    if (AIPassiveCombatModule* module = CombatModule()) module->OnValidateOpponents();
}

void AIControllerPassive::OnBeginPanicking() {
    if (AIPassiveCombatModule* module = CombatModule()) module->OnBeginPanicking();
}

void AIControllerPassive::ClearPursuer() {
    if (AIPassiveCombatModule* module = CombatModule()) module->ClearPursuer();
}

void AIControllerPassive::OnDead() {
    if (AIPassiveCombatModule* module = CombatModule()) module->OnDead();
}

// A flag set while there is no animator is lost: FindAnimator does not apply it afterwards.
void AIControllerPassive::SetAnimatorFlag(Name parameter, bool value) const {
    if (m_animator) m_animator->SetBool(parameter, value);
}

// Returns true whether or not there was an animator to show the stun; slow-down and knock-down
// answer in the same way.
bool AIControllerPassive::OnStunBegin(Character*) {
    SetAnimatorFlag(AIParameter::IS_STUNNED, true);
    return true;
}

void AIControllerPassive::OnStunEnd() {
    SetAnimatorFlag(AIParameter::IS_STUNNED, false);
}

// The speed is set outright, not multiplied, so a second slow-down replaces the first.
// OnSlowDownEnd goes back to 1.0, whatever the speed was before.
bool AIControllerPassive::OnSlowDownBegin(Character*, int percentage) {
    if (m_animator) m_animator->SetSpeed(SlowedPace(percentage));
    return true;
}

void AIControllerPassive::OnSlowDownEnd() {
    if (m_animator) m_animator->SetSpeed(1.0f);
}

bool AIControllerPassive::OnKnockDownBegin(Character*, Vec3) {
    SetAnimatorFlag(AIParameter::KNOCK_DOWN, true);
    return true;
}

// At health 5 the flag is cleared and the figure can rise; at 0 it stays set, so that a body
// killed while lying down does not get up. Without a Character it stays set too.
void AIControllerPassive::OnKnockDownEnd() {
    if (m_character && m_character->Health() > 0) SetAnimatorFlag(AIParameter::KNOCK_DOWN, false);
}

}
