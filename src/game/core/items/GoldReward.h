#pragma once

namespace Velmorian {

class Inventory;

/// Pays from `minGold` up to, but not including, `maxGold`, and shows the roll on the HUD as it was before any
/// doubling.
void PayRandomGold(Inventory& inventory, int minGold, int maxGold);

}
