/*
 * Runs doors and gates through four states: Interact starts a swing only from Open or Closed, and
 * the message at the end of the clip settles the state and brings the prompt back. Subclasses
 * decide what a key is: DungeonDoor looks in the inventory and uses the item up, while
 * WorldMapGate asks the cloud store and consumes nothing.
 */
#include "game/world/objects/Door.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "game/core/items/Inventory.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/hud/UIInterface.h"
#include "game/world/saving/ComponentRecords.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {

void Door::Describe(Type<Door>& type) {
    type.Field("animator", &Door::m_animator);
    type.Field("openParameter", &Door::m_openParameter);
    type.Field("closeParameter", &Door::m_closeParameter);
    type.Field("openSoundGroup", &Door::m_openSoundGroup);
    type.Field("closeSoundGroup", &Door::m_closeSoundGroup);
    type.Message("OnDoorOpened", &Door::OnDoorOpened);
    type.Message("OnDoorClosed", &Door::OnDoorClosed);
}

bool Door::IsOfferedTo(const PlayerController& player) const {
    return !player.IsRiding();
}

std::string Door::PromptText() const {
    // A door on the move keeps the text that set it moving.
    if (m_state == DoorState::Open || m_state == DoorState::Closing) return "Close";
    if (!IsLocked()) return "Open";
    return DoesPlayerHaveTheKey() ? "Unlock" : "*Locked*";
}

bool Door::IsInteractionTarget() const {
    const PlayerController* player = PlayerController::GetInstance();
    return player && player->InteractionTarget() == this;
}

void Door::HidePrompts() {
    if (UIInterface* hud = UIInterface::Instance()) hud->HideInteractPrompt();
}

void Door::Interact() {
    if (m_state == DoorState::Open) {
        Swing(m_closeParameter, m_closeSoundGroup, DoorState::Closing);
    } else if (m_state == DoorState::Closed) {
        // UseKey is asked last because it may consume the item. If it returns false, the lock
        // stays and the door does not move; once it has succeeded, later openings ask for no key.
        if (IsLocked() && DoesPlayerHaveTheKey() && UseKey()) m_isLocked = false;
        if (!IsLocked()) Swing(m_openParameter, m_openSoundGroup, DoorState::Opening);
    }
}

void Door::Swing(Name trigger, Name soundGroup, DoorState state) {
    m_animator->SetTrigger(trigger);
    Audio::PlayAt(soundGroup, Owner().Position());
    HidePrompts();
    // From here Interact does nothing until the clip's message calls Settle, so a swing cannot be
    // reversed halfway.
    m_state = state;
}

void Door::Settle(DoorState state) {
    m_state = state;
    UIInterface* hud = UIInterface::Instance();
    // A player who has turned to something else meanwhile keeps the prompt of that object.
    if (!hud || !IsInteractionTarget()) return;
    hud->SetInteractMessage(PromptText());
    hud->ShowInteractPrompt();
}

std::shared_ptr<ComponentStorage> Door::Save(SavePass savePass) {
    auto record = MakeStorage<LockedDoorSaveData>(savePass);
    // Writes the lock in effect, so even an untouched door records a definite value, which after
    // loading overrides StartsLocked.
    record->isLocked = IsLocked();
    return record;
}

void Door::Load(const ComponentStorage& storage) {
    if (const auto* record = dynamic_cast<const LockedDoorSaveData*>(&storage)) m_isLocked = record->isLocked;
}

void DungeonDoor::Describe(Type<DungeonDoor>& type) {
    type.Base<Door>();
    type.Field("keyID", &DungeonDoor::m_keyID);
    type.Field("requireKey", &DungeonDoor::m_requireKey);
}

bool DungeonDoor::DoesPlayerHaveTheKey() const {
    const PlayerController* player = PlayerController::GetInstance();
    return player && player->GetInventory().HasUsableItem(m_keyID);
}

bool DungeonDoor::UseKey() {
    return PlayerController::Required().GetInventory().DestroyQuestItem(m_keyID);
}

void WorldMapGate::Describe(Type<WorldMapGate>& type) {
    type.Base<Door>();
    type.Field("keyID", &WorldMapGate::m_keyID);
    type.Field("tipMessage", &WorldMapGate::m_tipMessage);
}

bool WorldMapGate::DoesPlayerHaveTheKey() const {
    const ICloudStorage* cloud = SaveSystem::CloudStorage();
    return cloud && cloud->GetBool(m_keyID, false);
}

// Swing reaches this override, so opening the gate takes the tip down along with the prompt.
void WorldMapGate::HidePrompts() {
    Door::HidePrompts();
    if (UIInterface* hud = UIInterface::Instance()) hud->HideTipPrompt();
}

void WorldMapGate::OnTriggerEnter(Collider& other) {
    Door::OnTriggerEnter(other);
    UIInterface* hud = UIInterface::Instance();
    if (!hud || !IsInteractionTarget() || !IsLocked() || DoesPlayerHaveTheKey()) return;
    hud->SetTipMessage(m_tipMessage);
    hud->ShowTipPrompt();
}

void WorldMapGate::OnTriggerExit(Collider& other) {
    // Compared before and after the base call, so that prompts are hidden only when this very exit
    // ends the targeting. Otherwise a gate that was not the target could take down the prompt of
    // another object.
    const bool wasTarget = IsInteractionTarget();
    Door::OnTriggerExit(other);
    if (wasTarget && !IsInteractionTarget()) HidePrompts();
}

}
