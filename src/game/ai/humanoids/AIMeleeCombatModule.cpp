/*
 * Keeps a melee fighter's claim on its opponent in step with the fight, and passes attack and
 * block events on to the opponent and to the tree's memory. The slot booking is the state that the
 * methods share: ticks hold or release it, and a change of target, death and destruction update it
 * too. OnBeforeTick also copies animator flags into memory, so that the tree decides on what the
 * body is doing.
 */
#include "game/ai/humanoids/AIMeleeCombatModule.h"

#include "engine/ai/AIRig.h"
#include "engine/animation/Animator.h"
#include "game/ai/frame/AINames.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void AIMeleeCombatModule::OnAttackStart(std::string_view clipID) const {
    if (GameObject* opponent = Opponent()) opponent->SendMessage("OnSynchroniseWithOpponentAttack", clipID);
}

Routine AIMeleeCombatModule::OnAttemptBlock(int blockID) {
    // The controller runs this routine, and may outlive the rig.
    const Ref<AIRig> agent = Rig();
    // The id goes in before the flag, so that whoever finds the flag raised also finds the
    // matching id.
    agent->Memory().Set(AIKey::BLOCK_ID, blockID);
    agent->Memory().Set(AIKey::DO_BLOCK, true);
    co_await NextFrame();
    co_await NextFrame();
    if (agent) agent->Memory().Set(AIKey::DO_BLOCK, false);
}

void AIMeleeCombatModule::OnBlocking() const {
    m_character->ConsumeEnergy(Memory().GetInt(AIKey::BLOCK_STAMINA_COST));
}

void AIMeleeCombatModule::OnBeforeTick() {
    if (IsDead()) return;
    PublishCombatState();

    const bool isActiveTarget = !Opponent() || MayAttack();
    // Without an opponent the fighter still counts as an active target, but there is nobody to
    // book a slot on, so the booking is left alone.
    if (Opponent()) isActiveTarget ? m_attackSlot.Hold(Memory(), Opponent()) : m_attackSlot.Release(Memory());
    Memory().Set(AIKey::IS_ACTIVE_TARGET, isActiveTarget);
    PublishOpponent();

    MirrorAnimatorFlag(AIParameter::IS_DODGING, AIKey::IS_DODGING);
    MirrorAnimatorFlag(AIParameter::IS_HIT, AIKey::IS_HIT);
    MirrorAnimatorFlag(AIParameter::IS_ATTACKING, AIKey::IS_ATTACKING);
    MirrorAnimatorFlag(AIParameter::IS_BLOCKING, AIKey::IS_BLOCKING);
    RequestStance();
}

void AIMeleeCombatModule::HandleTargetChanged() {
    AICombatModule::HandleTargetChanged();
    GameObject* opponent = IsDead() ? nullptr : Opponent();
    m_attackSlot.ChangeOpponent(Memory(), opponent);
    // Claims the slot at once instead of at the next tick, which gives it up again if MayAttack
    // says no.
    if (opponent) m_attackSlot.Hold(Memory(), opponent);
}

void AIMeleeCombatModule::OnDead() {
    AICombatModule::OnDead();
    m_attackSlot.ChangeOpponent(Memory(), nullptr);
    if (!m_animator) return;
    // A trigger stays raised until a transition uses it, so one left from just before death could
    // still start its clip on the dying body.
    for (const Name trigger : {AIParameter::ATTACK, AIParameter::DODGE, AIParameter::HIT, AIParameter::BLOCK,
                               AIParameter::ENTER_EXPLORATION, AIParameter::ENTER_COMBAT})
        m_animator->ResetTrigger(trigger);
}

void AIMeleeCombatModule::OnDestroy() {
    m_attackSlot.Release(Memory());
}

void AIEnemyMeleeCombatModule::OnHit(Character* attacker) {
    ReactAsEnemyTo(attacker);
}

}
