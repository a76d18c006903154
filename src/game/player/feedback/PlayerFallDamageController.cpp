/*
 * Turns the height lost between two messages into a share of the hero's maximum health and deals
 * it as damage. The start message has to come first, as it stores the height that the end message
 * measures from.
 */
#include "game/player/feedback/PlayerFallDamageController.h"

#include "game/core/characters/PlayerCharacter.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

void PlayerFallDamageController::Describe(Type<PlayerFallDamageController>& type) {
    type.Field("damagePerHeight", &PlayerFallDamageController::m_damagePerHeight);
    type.Message("OnPlayerFallStart", &PlayerFallDamageController::OnPlayerFallStart);
    type.Message("OnPlayerFallEnd", &PlayerFallDamageController::OnPlayerFallEnd);
}

void PlayerFallDamageController::OnPlayerFallEnd() {
    PlayerController& player = *GetComponent<PlayerController>();
    if (player.GetWaterVolume()) return;
    // A fall from 12 to 4 evaluates the curve at 8; a share of 0.25 with 200 maximum health then
    // deals 50.
    const float share = m_damagePerHeight.Evaluate(m_startHeight - Owner().Position().y);
    player.TakeLethalDamage(ToInt(share * static_cast<float>(player.GetCharacter().Stats().MaxHealth())));
}

}
