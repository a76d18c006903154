/*
 * Implements loot that is handed over on touch, and a quest item built on Pickup. TouchLoot
 * handles the life span, the trigger and the destruction, and asks the subclass through GiveTo
 * whether anything is left. The quest item instead answers Pickup through AddItemToInventory and
 * saves whether it was collected.
 */
#include "game/core/items/DeprecatedLoot.h"

#include "engine/physics/Collider.h"
#include "game/core/items/GoldReward.h"
#include "game/core/items/Inventory.h"
#include "game/world/saving/ComponentRecords.h"

namespace Velmorian {

void TouchLoot::Describe(Type<TouchLoot>& type) {
    type.Field("autoDestroy", &TouchLoot::m_autoDestroy);
    type.Field("lifeSpan", &TouchLoot::m_lifeSpan);
}

void TouchLoot::OnStart() {
    if (m_autoDestroy) Destroy(Owner(), m_lifeSpan);
}

void TouchLoot::OnTriggerEnter(Collider& other) {
    Inventory* inventory = other.Owner().HasTag("Player") ? other.GetComponent<Inventory>() : nullptr;
    // The flag keeps a further touch from paying out again while the object still exists.
    if (!inventory || m_isTaken) return;
    // A false result leaves the loot in the world, and a later touch tries again.
    m_isTaken = GiveTo(*inventory);
    if (m_isTaken) Destroy(Owner());
}

void LootGold::Describe(Type<LootGold>& type) {
    type.Base<TouchLoot>();
    type.Field("minGold", &LootGold::m_minGold);
    type.Field("maxGold", &LootGold::m_maxGold);
}

void LootGold::OnStart() {
    Log::Error(&Owner(), "LootGold script has been deprecated. Please use the new PickupGold script.");
    // The base call starts the life span; without it, autoDestroy would have no effect.
    TouchLoot::OnStart();
}

bool LootGold::GiveTo(Inventory& inventory) {
    PayRandomGold(inventory, m_minGold, m_maxGold);
    return true;
}

void LootItem::Describe(Type<LootItem>& type) {
    type.Base<TouchLoot>();
    type.Field("itemID", &LootItem::m_itemID);
    type.Field("itemQuantity", &LootItem::m_itemQuantity);
    type.Field("itemType", &LootItem::m_itemType);
}

void LootItem::OnStart() {
    Log::Error(&Owner(), "LootItem script has been deprecated. Please use the new PickupLoot script.");
    TouchLoot::OnStart();
}

// An equipable item is one copy, and the quantity is not used. For usable items the inventory
// returns what did not fit: if 2 of 5 go in, 3 stay here for the next touch.
bool LootItem::GiveTo(Inventory& inventory) {
    if (m_itemType == ItemType::Equipable) return inventory.AddEquipableItem(m_itemID);
    m_itemQuantity = inventory.AddUsableItem(m_itemID, m_itemQuantity);
    return m_itemQuantity <= 0;
}

void LootQuestItem::Describe(Type<LootQuestItem>& type) {
    type.Field("questItemID", &LootQuestItem::m_questItemID);
}

void LootQuestItem::OnStart() {
    Log::Error(&Owner(), "LootQuestItem script has been deprecated. Please use the new PickupLoot script.");
}

bool LootQuestItem::AddItemToInventory(Inventory& inventory) {
    // The single item either fits, leaving a remainder of 0, or the quest item remains
    // uncollected.
    return inventory.AddUsableItem(m_questItemID, 1) == 0;
}

std::shared_ptr<ComponentStorage> LootQuestItem::Save(SavePass savePass) {
    const auto record = MakeStorage<LootItemSaveData>(savePass);
    record->hasBeenLooted = IsCollected();
    return record;
}

void LootQuestItem::Load(const ComponentStorage& storage) {
    // A record of another type is ignored, which leaves the collected state as it was.
    if (const auto* record = dynamic_cast<const LootItemSaveData*>(&storage)) SetCollected(record->hasBeenLooted);
}

}
