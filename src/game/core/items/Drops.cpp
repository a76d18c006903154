/*
 * Turns a character's death into gold, a loot bag or experience. The gold and loot components
 * share DropOnDeath, which subscribes to HealthDepleted and calls the subclass's handler. DropXP
 * listens to DamageTaken instead, because it needs to know who struck the blow. All of them reach
 * the player through PlayerController and give nothing when there is none.
 */
#include "game/core/items/Drops.h"

#include "game/core/characters/PlayerCharacter.h"
#include "game/core/items/GoldReward.h"
#include "game/core/items/Inventory.h"
#include "game/core/items/ItemContainer.h"
#include "game/core/items/ItemDatabase.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {
namespace {

/// False when nothing went in.
bool AddLoot(ItemContainer& bag, ItemType itemType, int id, int quantity) {
    // AddUsableItem returns the remainder, so a partial fit counts as success: 3 left of 5 is
    // true, 5 left of 5 is false.
    if (itemType == ItemType::Usable) return bag.AddUsableItem(id, quantity) < quantity;
    // The id is looked up first, so an unknown one never reaches the bag.
    return ItemDatabase::HasEquipable(id) && bag.AddEquipableItem(id);
}

}

void DropOnDeath::OnStart() {
    Ref(GetComponent<Character>())->HealthDepleted.Add(this, &DropOnDeath::HandleHealthDepleted);
}

ItemContainer* DropOnDeath::CreateLootBag() const {
    if (const PlayerController* player = PlayerController::GetInstance())
        return &player->GetInventory().CreateLootBag(Owner().Position());
    Log::Error(this, "Can't drop loot if player is not loaded!");
    return nullptr;
}

void DropGold::Describe(Type<DropGold>& type) {
    type.Field("minGold", &DropGold::m_minGold);
    type.Field("maxGold", &DropGold::m_maxGold);
}

void DropGold::HandleHealthDepleted() {
    if (const PlayerController* player = PlayerController::GetInstance())
        PayRandomGold(player->GetInventory(), m_minGold, m_maxGold);
}

void DropLoot::LootEntry::Describe(Type<LootEntry>& type) {
    type.Field("name", &LootEntry::name);
    type.Field("itemType", &LootEntry::itemType);
    type.Field("itemID", &LootEntry::itemID);
    type.Field("quantity", &LootEntry::quantity);
}

void DropLoot::Describe(Type<DropLoot>& type) {
    type.Field("entries", &DropLoot::m_entries);
}

void DropLoot::HandleHealthDepleted() {
    ItemContainer* bag = CreateLootBag();
    // The bag is tested for each entry, since an earlier one may have filled it.
    for (const LootEntry& entry : m_entries)
        if (bag && !bag->IsFull()) AddLoot(*bag, entry.itemType, entry.itemID, entry.quantity);
}

void DropRandomLoot::LootEntry::Describe(Type<LootEntry>& type) {
    type.Field("name", &LootEntry::name);
    type.Field("itemType", &LootEntry::itemType);
    type.Field("itemID", &LootEntry::itemID);
    type.Field("minQuantity", &LootEntry::minQuantity);
    type.Field("maxQuantity", &LootEntry::maxQuantity);
    type.Field("selectionCost", &LootEntry::selectionCost);
    type.Field("chance", &LootEntry::chance);
}

void DropRandomLoot::Describe(Type<DropRandomLoot>& type) {
    type.Field("selectionBudget", &DropRandomLoot::m_selectionBudget);
    type.Field("entries", &DropRandomLoot::m_entries);
}

// Each draw is paid for even if its item did not go in, which keeps the loop finite. With a budget
// of 5 and one entry costing 2, the budget falls to 3 and then 1; the entry is then too dear, no
// entry is chosen and the loop ends. The 1 that remains is all that a later death can spend.
void DropRandomLoot::HandleHealthDepleted() {
    ItemContainer* bag = CreateLootBag();
    while (bag && !bag->IsFull() && m_selectionBudget > 0) {
        const LootEntry* entry = ChooseRandomEntry();
        if (!entry) return;
        const IntRange count{entry->minQuantity, entry->maxQuantity};
        const int quantity = entry->itemType == ItemType::Usable ? count.GetRandomValue() : 1;
        const bool added = AddLoot(*bag, entry->itemType, entry->itemID, quantity);
        // A free entry that adds nothing could be drawn for ever.
        if (!added && entry->selectionCost <= 0) return;
        // A negative cost counts as free and does not raise the budget.
        m_selectionBudget -= std::max(entry->selectionCost, 0);
    }
}

// Walks the list and takes each affordable entry's chance off the roll until the roll falls inside
// one. With chances of 30 and 50, a roll of 45 misses the first, becomes 15 and hits the second; a
// roll of 85 ends at 5 and chooses nothing. Entries that are too dear take nothing off the roll,
// so those after them move up: without the first, a roll of 20 hits the second.
const DropRandomLoot::LootEntry* DropRandomLoot::ChooseRandomEntry() const {
    int roll = Random::Range(0, 100);
    for (const LootEntry& entry : m_entries) {
        if (entry.selectionCost > m_selectionBudget) continue;
        if (roll < entry.chance) return &entry;
        roll -= entry.chance;
    }
    return nullptr;
}

void DropXP::Describe(Type<DropXP>& type) {
    type.Field("amount", &DropXP::m_amount);
}

void DropXP::OnStart() {
    m_character = GetComponent<Character>();
    m_character->DamageTaken.Add(this, &DropXP::HandleDamageTaken);
}

void DropXP::HandleDamageTaken(Character* attacker, int) {
    const PlayerController* player = PlayerController::GetInstance();
    // Damage without an attacker earns nothing, and neither does a blow that leaves some health.
    // The health must therefore already be reduced when the event arrives.
    if (!player || !attacker || m_character->Health() > 0) return;
    if (attacker->Owner().HasTag("Player") || attacker->Owner().HasTag("Companion"))
        player->GetCharacter().GainXP(m_amount);
}

}
