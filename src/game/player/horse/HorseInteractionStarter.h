#pragma once

#include "game/core/items/Interactable.h"
#include "game/player/horse/HorseController.h"

namespace Velmorian {

/// Offers "Mount" while the hero stands in one of the horse's mount triggers, which forward their contacts to it.
class HorseInteractionStarter final : public Interactable {
public:
    static void Describe(Type<HorseInteractionStarter>& type);

    void Interact() override;
    void SetMountingDirection(HorseMountingDirection side);

private:
    bool IsOfferedTo(const PlayerController& player) const override;
    std::string PromptText() const override { return "Mount"; }
};

}
