/*
 * Rolls an amount between bounds raised to at least 0, adds it to the inventory and notifies the
 * HUD if one exists.
 */
#include "game/core/items/GoldReward.h"

#include "game/core/items/Inventory.h"
#include "game/ui/hud/UIInterface.h"

namespace Velmorian {

void PayRandomGold(Inventory& inventory, int minGold, int maxGold) {
    const int amount = Random::Range(std::max(minGold, 0), std::max(maxGold, 0));
    inventory.AddGold(amount);
    if (UIInterface* hud = UIInterface::Instance()) hud->PushNotification("+{0} Gold", amount);
}

}
