#include "Driver.h"
#include "Functions.h"

#include "game/core/avatars/PlayerAvatarUtils.h"
#include "game/core/classes/PlayerEquipUtils.h"
#include "game/core/items/Inventory.h"
#include "game/core/items/ItemDatabase.h"
#include "game/player/root/PlayerController.h"

// Items go by the keys of content/lib/items/, and slots by the names of PlayerEquipSlotType.

namespace Velmorian {
namespace {

std::pair<ItemType, int> FindItem(const Data& key) {
    const auto& catalogue = *Assets::Load<ItemDatabaseAsset>("items/catalogue");
    for (const UsableItem& item : catalogue.usableItems)
        if (item.name == key.Text()) return {ItemType::Usable, item.id};
    for (const EquipableItem& item : catalogue.equipableItems)
        if (item.name == key.Text()) return {ItemType::Equipable, item.id};
    throw std::runtime_error("there is no item " + key.Text());
}

PlayerEquipSlotType FindSlot(const Data& name) {
    if (const auto slot = ParseEnum<PlayerEquipSlotType>(name.Text())) return *slot;
    throw std::runtime_error("there is no slot " + name.Text());
}

/// give(key [, count]): what did not fit.
Data Give(const Data& arguments) {
    const auto [type, id] = FindItem(arguments[0]);
    const int count = arguments[1].IsNil() ? 1 : arguments[1].Int();
    Inventory& inventory = Hero().GetInventory();
    return type == ItemType::Usable ? inventory.AddUsableItem(id, count) : inventory.AddEquipableItem(id, count);
}

/// carried(key): how many are in the inventory.
Data Carried(const Data& arguments) {
    const auto [type, id] = FindItem(arguments[0]);
    return Hero().GetInventory().GetNumberOfItems(type, id);
}

/// take(key [, count]): removes them from the inventory.
void Take(const Data& arguments) {
    const auto [type, id] = FindItem(arguments[0]);
    Hero().GetInventory().DestroyInventoryItem(type, id, arguments[1].IsNil() ? 1 : arguments[1].Int());
}

/// wear(slot, key): puts it on the current class, whatever the level, and discards what was there.
void Wear(const Data& arguments) {
    const auto [type, id] = FindItem(arguments[1]);
    if (type != ItemType::Equipable) throw std::runtime_error(arguments[1].Text() + " cannot be worn");
    PlayerClass& wearer = *Hero().CurrentClass();
    PlayerEquipUtils::EquipItem(wearer, FindSlot(arguments[0]), *ItemDatabase::GetEquipable(id));
    PlayerAvatarUtils::GenerateAvatar(wearer);
}

/// worn(slot): the key of what the current class has there, or nil.
Data Worn(const Data& arguments) {
    const PlayerEquipSlotType slot = FindSlot(arguments[0]);
    const PlayerClass& wearer = *Hero().CurrentClass();
    const ItemDefinition* item = wearer.GetEquippedItem(slot);
    if (!item) item = wearer.GetEquippedUsableItem(slot);
    return item ? Data(item->name) : Data();
}

}

void BindItemFunctions(Driver& driver) {
    driver.Bind("give", Give);
    driver.Bind("carried", Carried);
    driver.BindAction("take", Take);
    driver.BindAction("wear", Wear);
    driver.Bind("worn", Worn);
}

}
