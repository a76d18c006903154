#pragma once

#include <string>

namespace Velmorian {

class Inventory;

/// Pays the quest's "GoldReward", "EXPReward" and the record of its "ItemReward": a usable's amount, or one
/// equipable whatever the amount. What does not fit is not given.
void GiveQuestReward(const std::string& questTitle);

/// Adds the items and leaves what does not fit in loot bags at the hero's feet. An id that the catalogue does not know
/// is an error and adds nothing.
void AddItemsOrDropThem(Inventory& inventory, bool equipable, int id, int quantity);

}
