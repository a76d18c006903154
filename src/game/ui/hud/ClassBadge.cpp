/*
 * Copies the state of one authored class into three images in each update, so it needs no events
 * and picks up switches, damage and death alike. Without a player the images stay as they are.
 */
#include "game/ui/hud/ClassBadge.h"

#include "engine/ui/Image.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/hud/Bars.h"

namespace Velmorian {
namespace {

constexpr float DEAD_ALPHA = 0.25f;

}

void ClassBadge::Describe(Type<ClassBadge>& type) {
    type.Field("playerClass", &ClassBadge::m_playerClass);
    type.Field("icon", &ClassBadge::m_icon);
    type.Field("health", &ClassBadge::m_health);
    type.Field("selectedOverlay", &ClassBadge::m_selectedOverlay);
}

void ClassBadge::OnUpdate() {
    const PlayerController* player = PlayerController::GetInstance();
    if (!player) return;
    const PlayerClass& shown = player->ClassManager().GetPlayerClass(m_playerClass);
    m_icon->SetSprite(shown.Icon());
    m_icon->SetAlpha(shown.IsDead() ? DEAD_ALPHA : 1.0f);
    m_health->SetFillAmount(BarShare(shown.Health(), shown.Stats().MaxHealth()));
    // Compares addresses: the overlay marks the very object that is current, not one of equal
    // type.
    m_selectedOverlay->SetEnabled(&shown == player->CurrentClass());
}

}
