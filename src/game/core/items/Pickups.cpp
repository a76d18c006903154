/*
 * Handles things the player takes from the world by interacting. Pickup fixes the sequence for
 * one-time finds: the derived class tries to hand over its content, and only on success is the
 * object marked, switched off and its event raised. PickupPlant stands apart from that, since it
 * switches between grown and harvested; OnUpdate brings it back by played time and the player's
 * distance.
 */
#include "game/core/items/Pickups.h"

#include "game/core/items/GoldReward.h"
#include "game/core/items/Inventory.h"
#include "game/core/time/TimeManager.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/hud/UIInterface.h"
#include "game/world/saving/ComponentRecords.h"

namespace Velmorian {

void Pickup::Describe(Type<Pickup>& type) {
    type.Field("onPickedUp", &Pickup::m_onPickedUp);
}

bool Pickup::IsOfferedTo(const PlayerController& player) const {
    return !m_hasBeenCollected && player.CanInteract();
}

void Pickup::Interact() {
    const PlayerController* player = PlayerController::GetInstance();
    // The handover comes last in the condition because it changes the inventory, so it must not
    // run for a collected pickup or without a player.
    if (m_hasBeenCollected || !player || !AddItemToInventory(player->GetInventory())) return;
    // Marked before the event, so a listener that interacts again or saves finds it collected.
    SetCollected(true);
    m_onPickedUp();
}

void Pickup::SetCollected(bool collected) {
    m_hasBeenCollected = collected;
    // This only ever switches the object off; passing false clears the mark but does not switch
    // the object back on.
    if (collected) Owner().SetActive(false);
}

std::shared_ptr<ComponentStorage> Pickup::Save(SavePass savePass) {
    const auto record = MakeStorage<PickupLootSaveData>(savePass);
    record->hasBeenLooted = m_hasBeenCollected;
    return record;
}

void Pickup::Load(const ComponentStorage& storage) {
    if (const auto* record = dynamic_cast<const PickupLootSaveData*>(&storage)) SetCollected(record->hasBeenLooted);
}

void PickupGold::Describe(Type<PickupGold>& type) {
    type.Base<Pickup>();
    type.Field("minGold", &PickupGold::m_minGold);
    type.Field("maxGold", &PickupGold::m_maxGold);
}

bool PickupGold::AddItemToInventory(Inventory& inventory) {
    PayRandomGold(inventory, m_minGold, m_maxGold);
    // Reports success whatever was paid, so a gold pickup is used up by its first interaction.
    return true;
}

void PickupLoot::Describe(Type<PickupLoot>& type) {
    type.Base<Pickup>();
    type.Field("itemType", &PickupLoot::m_itemType);
    type.Field("itemID", &PickupLoot::m_itemID);
    type.Field("itemQuantity", &PickupLoot::m_itemQuantity);
}

bool PickupLoot::AddItemToInventory(Inventory& inventory) {
    // Room for the whole quantity is checked before anything is added. Otherwise part of a stack
    // could go in while the pickup stayed in place to be taken again.
    if (!inventory.HasEnoughSpaceForItems(m_itemType, m_itemID, m_itemQuantity)) {
        if (UIInterface* hud = UIInterface::Instance())
            hud->PushNotification("You don't have enough space in the inventory for this item!");
        return false;
    }
    if (m_itemType == ItemType::Equipable) return inventory.AddEquipableItem(m_itemID);
    return inventory.AddUsableItem(m_itemID, m_itemQuantity) == 0;
}

void PickupPlant::Describe(Type<PickupPlant>& type) {
    type.Field("defaultModel", &PickupPlant::m_defaultModel);
    type.Field("harvestedModel", &PickupPlant::m_harvestedModel);
    type.Field("plantItem", &PickupPlant::m_plantItem);
    type.Field("plantsPerHarvest", &PickupPlant::m_plantsPerHarvest);
    type.Field("respawnTime", &PickupPlant::m_respawnTime);
    type.Field("minRespawnDistance", &PickupPlant::m_minRespawnDistance);
    type.Field("onPickedUp", &PickupPlant::m_onPickedUp);
}

bool PickupPlant::IsOfferedTo(const PlayerController& player) const {
    return !m_isHarvested && player.CanInteract();
}

void PickupPlant::Interact() {
    const PlayerController* player = PlayerController::GetInstance();
    if (m_isHarvested || !player) return;
    m_harvestTime = TimeManager::TimePlayed();
    SetHarvested(true);
    player->GetInventory().AddUsableItem(m_plantItem, m_plantsPerHarvest);
    Withdraw();
    m_onPickedUp();
}

void PickupPlant::OnUpdate() {
    if (!m_isHarvested || !HasHadTimeToGrow()) return;
    // Without a player there is no distance to measure, and the plant stays harvested.
    const GameObject* player = PlayerController::GetGameObject();
    // Compares squares, which saves a square root: a minimum distance of 10 is met from a squared
    // length of 100 on.
    if (player && LengthSquared(player->Position() - Owner().Position()) >= m_minRespawnDistance * m_minRespawnDistance)
        SetHarvested(false);
}

bool PickupPlant::HasHadTimeToGrow() const {
    // Strictly later: harvested at 100 with a respawn time of 30, the plant is still growing at
    // 130 and ready just after.
    return TimeManager::TimePlayed() > m_harvestTime + m_respawnTime;
}

void PickupPlant::SetHarvested(bool harvested) {
    m_isHarvested = harvested;
    // The default model is hidden only when the plant is harvested and there is a harvested model
    // to take its place.
    if (m_defaultModel) m_defaultModel->SetActive(!harvested || !m_harvestedModel);
    if (m_harvestedModel) m_harvestedModel->SetActive(harvested);
}

std::shared_ptr<ComponentStorage> PickupPlant::Save(SavePass savePass) {
    // A grown plant writes no record, so a record made here stands for a harvested one.
    if (!m_isHarvested) return nullptr;
    const auto record = MakeStorage<PickupPlantSaveData>(savePass);
    record->isHarvested = true;
    record->harvestTime = m_harvestTime;
    return record;
}

void PickupPlant::Load(const ComponentStorage& storage) {
    const auto* record = dynamic_cast<const PickupPlantSaveData*>(&storage);
    if (!record) return;
    // The clock starts from 0 with the program, so the time of an earlier run may lie hours in its future.
    m_harvestTime = std::min(record->harvestTime, TimeManager::TimePlayed());
    // Needs the capped harvest time set above. A time of 500 loaded when the clock shows 20
    // becomes 20, so a respawn time of 60 ends after 80 rather than 560. A plant whose time is
    // already up comes back grown at once, however near the player is.
    SetHarvested(record->isHarvested && !HasHadTimeToGrow());
}

}
