/*
 * Polls the player in each update and enables the image for a class other than Warrior with no
 * current target. Until there is a player with a class, the image keeps its last state.
 */
#include "game/ui/hud/AimReticle.h"

#include "engine/ui/Image.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/core/classes/PlayerClass.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

void AimReticle::OnStart() {
    m_reticle = GetComponent<Image>();
}

void AimReticle::OnUpdate() {
    const PlayerController* player = PlayerController::GetInstance();
    if (!player || !player->CurrentClass()) return;
    m_reticle->SetEnabled(!player->GetCombatController().CurrentTarget() &&
                          player->CurrentClass()->Type() != PlayerClassType::Warrior);
}

}
