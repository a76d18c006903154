/*
 * Turns horse summoning off and on again, either as the hero crosses a trigger volume or for as
 * long as a scene object lives. Both components set the same permission in HorseManager.
 */
#include "game/player/horse/DisableHorse.h"

#include "engine/physics/Collider.h"
#include "game/player/horse/HorseManager.h"

namespace Velmorian {

void DisableHorseInArea::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Player")) HorseManager::SetAllowHorseSummoning(false);
}

void DisableHorseInArea::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag("Player")) HorseManager::SetAllowHorseSummoning(true);
}

void DisableHorseInScene::OnCreate() {
    HorseManager::SetAllowHorseSummoning(false);
}

void DisableHorseInScene::OnDestroy() {
    HorseManager::SetAllowHorseSummoning(true);
}

}
