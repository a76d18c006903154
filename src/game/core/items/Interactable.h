#pragma once

#include "game/Common.h"
#include "game/core/items/IIntractableItem.h"

namespace Velmorian {

class PlayerController;

/// A world object that becomes the interaction target, and shows its prompt, while the player is in its trigger volume.
/// One that is refused as he walks in, because he is fighting or another holds the target, offers itself as soon as it
/// may while he stays inside.
class Interactable : public Component, public IIntractableItem {
protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

    /// Asked as the player walks in. By default the offer stands outside combat.
    virtual bool IsOfferedTo(const PlayerController& player) const;
    virtual std::string PromptText() const = 0;

    void RefreshPromptText() const;
    /// Stops being the target and hides the prompt, if this is the target.
    void Withdraw();

private:
    bool Offer(PlayerController& player);
    Routine OfferWhileInside();

    bool m_isPlayerInside = false;
    bool m_isWaiting = false;
};

}
