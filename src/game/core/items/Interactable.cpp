/*
 * Offers a world object to the player while he stands in its trigger volume. Entering tries Offer
 * once and, if refused, starts a routine that tries again each frame; leaving or disabling clears
 * the flags that the routine reads and withdraws the offer.
 */
#include "game/core/items/Interactable.h"

#include "engine/physics/Collider.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/hud/UIInterface.h"

namespace Velmorian {

void Interactable::OnTriggerEnter(Collider& other) {
    PlayerController* player = PlayerController::GetInstance();
    if (!player || !other.Owner().HasTag("Player")) return;
    // Set before the routine starts, as its loop runs only while this is true.
    m_isPlayerInside = true;
    if (!Offer(*player) && !m_isWaiting) StartRoutine(OfferWhileInside());
}

void Interactable::OnTriggerExit(Collider& other) {
    if (!other.Owner().HasTag("Player")) return;
    m_isPlayerInside = false;
    Withdraw();
}

void Interactable::OnDisable() {
    // Left at true, m_isWaiting would keep OnTriggerEnter from starting a new routine.
    m_isPlayerInside = m_isWaiting = false;
    Withdraw();
}

bool Interactable::Offer(PlayerController& player) {
    if (!IsOfferedTo(player) || !player.RegisterInteractionTarget(*this)) return false;
    RefreshPromptText();
    if (UIInterface* hud = UIInterface::Instance()) hud->ShowInteractPrompt();
    return true;
}

Routine Interactable::OfferWhileInside() {
    // A companion who brushes past the hero, or a fight, must not keep a chest or a horse from him for good.
    m_isWaiting = true;
    while (m_isPlayerInside) {
        co_await NextFrame();
        PlayerController* player = PlayerController::GetInstance();
        // He may have left during the wait, so the flag is tested again.
        if (m_isPlayerInside && player && Offer(*player)) break;
    }
    m_isWaiting = false;
}

bool Interactable::IsOfferedTo(const PlayerController& player) const {
    return player.CanInteract();
}

void Interactable::RefreshPromptText() const {
    if (UIInterface* hud = UIInterface::Instance()) hud->SetInteractMessage(PromptText());
}

void Interactable::Withdraw() {
    PlayerController* player = PlayerController::GetInstance();
    // Another object's prompt stays up when this one is not the target.
    if (!player || !player->UnregisterInteractionTarget(*this)) return;
    if (UIInterface* hud = UIInterface::Instance()) hud->HideInteractPrompt();
}

}
