/*
 * Pays out a quest's reward from the dialogue database and puts items into an inventory, with loot
 * bags for the overflow. GiveQuestReward reads the quest's fields and the item's record through
 * two small lookups that turn a missing field into empty text or 0. AddItemsOrDropThem does not
 * use the dialogue data: it checks an id against the catalogue first and then adds.
 */
#include "game/world/quests/QuestRewards.h"

#include "engine/dialogue/Dialogue.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/items/Inventory.h"
#include "game/core/items/ItemContainer.h"
#include "game/core/items/ItemDatabase.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {
namespace {

std::string FieldText(const std::map<std::string, Data>& fields, const char* name) {
    const auto found = fields.find(name);
    return found != fields.end() && found->second.IsText() ? found->second.Text() : std::string();
}

int FieldInt(const std::map<std::string, Data>& fields, const char* name) {
    const auto found = fields.find(name);
    return found == fields.end() ? 0 : Dialogue::ToInt(found->second);
}

}

void GiveQuestReward(const std::string& questTitle) {
    PlayerController* player = PlayerController::GetInstance();
    if (!player) return;
    player->GetInventory().AddGold(Dialogue::QuestFieldInt(questTitle, "GoldReward"));
    player->GetCharacter().GainXP(Dialogue::QuestFieldInt(questTitle, "EXPReward"));

    // Nil means that the quest names no item, so it ends here without the error below; gold and
    // experience are already paid.
    if (Dialogue::QuestField(questTitle, "ItemReward").IsNil()) return;
    const DialogueItem* record = Dialogue::Database().FindItem(Dialogue::QuestFieldInt(questTitle, "ItemReward"));
    // A missing record gives an empty type, which reaches the error branch, so the null record is
    // never dereferenced.
    const std::string type = record ? FieldText(record->fields, "Type") : std::string();
    if (type == "Usable")
        player->GetInventory().AddUsableItem(FieldInt(record->fields, "ID"), FieldInt(record->fields, "Amount"));
    else if (type == "Equipable")
        player->GetInventory().AddEquipableItem(FieldInt(record->fields, "ID"));
    else
        Log::Error("Reward item for quest {0} is of invalid type", questTitle);
}

void AddItemsOrDropThem(Inventory& inventory, bool equipable, int id, int quantity) {
    if (equipable ? !ItemDatabase::HasEquipable(id) : !ItemDatabase::HasUsable(id)) {
        Log::Error("There is no {} item {} to give the player", equipable ? "equipable" : "usable", id);
        return;
    }
    // The add calls return how many did not fit. With 10 to give and room for 4, rest is 6; a bag
    // that takes 5 leaves 1, and a second bag is made for it.
    int rest = equipable ? inventory.AddEquipableItem(id, quantity) : inventory.AddUsableItem(id, quantity);
    while (rest > 0) {
        ItemContainer& bag = inventory.CreateLootBag();
        const int left = equipable ? bag.AddEquipableItem(id, rest) : bag.AddUsableItem(id, rest);
        if (left >= rest) return;  // a fresh bag that takes nothing would be followed by another for ever
        rest = left;
    }
}

}
