/*
 * Switches the player's HUD and works out which part of a long list is in view.
 */
#include "game/ui/screens/TradeWindowParts.h"

#include "game/player/root/PlayerController.h"

namespace Velmorian::TradeWindowParts {

void SetHUDActive(bool active) {
    const PlayerController* player = PlayerController::GetInstance();
    if (player && player->UI()) player->UI()->SetActive(active);
}

std::size_t ListViews::Fit(std::size_t items, int perView) {
    // Rounds up: 13 items at 6 per view give 3 views, so view 4 falls back to 2, starting at item
    // 12. An empty list still has one view.
    count = std::max((static_cast<int>(items) + perView - 1) / perView, 1);
    view = std::min(view, count - 1);
    return static_cast<std::size_t>(view) * static_cast<std::size_t>(perView);
}

}
