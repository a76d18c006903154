/*
 * Adds talk, following, revival and saving to the melee fighter. Whether it is talking and whom it
 * follows are kept in the agent's memory, not in fields, so both depend on the AIRig. Revival
 * takes two steps: Resurect starts the animation, and the "OnResurected" message then informs the
 * combat module.
 */
#include "game/ai/humanoids/AIControllerCompanionMelee.h"

#include "engine/ai/AIRig.h"
#include "engine/animation/Animator.h"
#include "game/ai/frame/AINames.h"
#include "game/ai/humanoids/CompanionModules.h"
#include "game/core/characters/Character.h"
#include "game/player/root/PlayerController.h"
#include "game/world/saving/ComponentRecords.h"

namespace Velmorian {

void AIControllerCompanionMelee::Describe(Type<AIControllerCompanionMelee>& type) {
    type.Base<AIControllerMelee>();
    type.Message("OnStartFollowPlayer", &AIControllerCompanionMelee::OnStartFollowPlayer);
    type.Message("OnStopFollowPlayer", &AIControllerCompanionMelee::OnStopFollowPlayer);
    type.Message("OnResurected", &AIControllerCompanionMelee::OnResurected);
}

// A companion without a combat module counts as out of combat and may talk.
bool AIControllerCompanionMelee::CanStartConversation() const {
    // The dead are out of combat too, but have nothing to say until they get up.
    if (GetCharacter() && GetCharacter()->Health() <= 0) return false;
    const AIMeleeCombatModule* module = CombatElement();
    return !module || !module->IsInCombat();
}

void AIControllerCompanionMelee::OnConversationStart() {
    SetMemory(AIKey::IS_IN_CONVERSATION, true);
}

void AIControllerCompanionMelee::OnConversationEnd() {
    SetMemory(AIKey::IS_IN_CONVERSATION, false);
}

bool AIControllerCompanionMelee::IsDead() const {
    return GetCharacter() && GetCharacter()->Health() == 0;
}

// The DIE trigger is cleared first, so that one still pending cannot compete with RESURECT. Health
// is not touched here, so starting the animation does not by itself make IsDead return false.
void AIControllerCompanionMelee::Resurect() {
    if (!IsDead()) return;
    if (Animator* animator = GetAnimator()) {
        animator->ResetTrigger(AIParameter::DIE);
        animator->SetTrigger(AIParameter::RESURECT);
    }
}

// The cast gives null for a melee module that is not a companion's, and the message is then
// ignored.
void AIControllerCompanionMelee::OnResurected() {
    if (auto* module = dynamic_cast<AICompanionMeleeCombatModule*>(CombatElement())) module->OnResurected();
}

// The memory is written only after the party has accepted the companion; a refusal leaves it as it
// was.
void AIControllerCompanionMelee::OnStartFollowPlayer() {
    PlayerController* player = PlayerController::GetInstance();
    if (player && player->RegisterCompanion(*this)) SetMemory(AIKey::PLAYER, &player->Owner());
}

// The memory is cleared even when there is no player to unregister from, so the companion does not
// go on following a hero who is gone.
void AIControllerCompanionMelee::OnStopFollowPlayer() {
    if (PlayerController* player = PlayerController::GetInstance()) player->UnregisterCompanion(*this);
    SetMemory(AIKey::PLAYER, {});
}

bool AIControllerCompanionMelee::IsFollowingPlayer() const {
    return AI() && AI()->Memory().GetObject(AIKey::PLAYER);
}

// Only the fact of following is stored, not the hero. Loading goes through OnStartFollowPlayer
// again, which registers with the current player.
std::shared_ptr<ComponentStorage> AIControllerCompanionMelee::Save(SavePass savePass) {
    auto record = MakeStorage<CompanionSaveData>(savePass);
    record->isFollowing = IsFollowingPlayer();
    return record;
}

// A record of another type casts to null and is ignored. A record that says false starts nothing,
// and does not make a present follower leave.
void AIControllerCompanionMelee::Load(const ComponentStorage& storage) {
    const auto* record = dynamic_cast<const CompanionSaveData*>(&storage);
    if (record && record->isFollowing) StartRoutine(RejoinPlayer());
}

Routine AIControllerCompanionMelee::RejoinPlayer() {
    // The hero of a scene that is being restored takes his place, and his party, only after the scene's objects.
    while (!PlayerController::GetInstance() || !PlayerController::GetInstance()->IsFullyInitialized())
        co_await NextFrame();
    OnStartFollowPlayer();
}

// Without an agent the value is dropped, not kept for later.
void AIControllerCompanionMelee::SetMemory(MemoryKey key, MemoryValue value) const {
    if (AIRig* agent = AI()) agent->Memory().Set(key, std::move(value));
}

}
