/*
 * Empties a class's two casting fields and passes the end of the cast to the instance.
 */
#include "game/combat/skills/RemoveListenersProjectiles.h"

#include "game/combat/skills/SkillInstance.h"
#include "game/core/classes/PlayerClass.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

void RemoveListenersProjectiles::RemoveListeners(PlayerClass& leaving) {
    leaving.castingSkill = nullptr;
    // The field is emptied before the call, so a second call finds no cast to end.
    if (SkillInstance* cast = std::exchange(leaving.castingSkillInstance, nullptr)) cast->RemoveListeners();
}

void RemoveListenersProjectiles::RemoveListeners() {
    const PlayerController* player = PlayerController::GetInstance();
    if (player && player->CurrentClass()) RemoveListeners(*player->CurrentClass());
}

}
