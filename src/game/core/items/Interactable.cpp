#include "game/core/items/Interactable.h"

#include "engine/physics/Collider.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/hud/UIInterface.h"

namespace Velmorian {

void Interactable::OnTriggerEnter(Collider& other) {
    PlayerController* player = PlayerController::GetInstance();
    if (!player || !other.Owner().HasTag("Player")) return;
    if (!IsOfferedTo(*player) || !player->RegisterInteractionTarget(*this)) return;
    RefreshPromptText();
    if (UIInterface* hud = UIInterface::Instance()) hud->ShowInteractPrompt();
}

void Interactable::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag("Player")) Withdraw();
}

bool Interactable::IsOfferedTo(const PlayerController& player) const {
    return player.CanInteract();
}

void Interactable::RefreshPromptText() const {
    if (UIInterface* hud = UIInterface::Instance()) hud->SetInteractMessage(PromptText());
}

void Interactable::Withdraw() {
    PlayerController* player = PlayerController::GetInstance();
    if (!player || !player->UnregisterInteractionTarget(*this)) return;
    if (UIInterface* hud = UIInterface::Instance()) hud->HideInteractPrompt();
}

}
