/*
 * Links the mount triggers' offer to the rider: a side received by message is stored in the
 * HorseController on the same object, and accepting the offer starts mounting, then withdraws it.
 */
#include "game/player/horse/HorseInteractionStarter.h"

#include "game/player/root/PlayerController.h"

namespace Velmorian {

void HorseInteractionStarter::Describe(Type<HorseInteractionStarter>& type) {
    type.Message("SetMountingDirection", &HorseInteractionStarter::SetMountingDirection);
}

void HorseInteractionStarter::SetMountingDirection(HorseMountingDirection side) {
    GetComponent<HorseController>()->SetMountingDirection(side);
}

// Both conditions must hold, so a hero who can interact but not ride sees no offer.
bool HorseInteractionStarter::IsOfferedTo(const PlayerController& player) const {
    return player.CanInteract() && player.CanRideHorse();
}

void HorseInteractionStarter::Interact() {
    PlayerController::Required().MountHorse(*GetComponent<HorseController>());
    Withdraw();
}

}
