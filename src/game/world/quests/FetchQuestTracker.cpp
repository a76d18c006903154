/*
 * Follows one quest entry that asks for items. Initialize copies the wanted items from the quest's
 * fields, HandleInventoryChanged then sets the entry's state from what the inventory holds, and
 * Dispose can take the items away at the end. Members lists what is saved.
 */
#include "game/world/quests/FetchQuestTracker.h"

#include "engine/dialogue/Dialogue.h"
#include "engine/storage/Archive.h"
#include "game/core/items/Inventory.h"
#include "game/ui/hud/UIQuestTracker.h"

namespace Velmorian {

// The entry number is part of the field name: entry 2 reads "FetchItemID 2".
FetchItems FetchItems::Of(std::string_view quest, int entry) {
    const Data type = Dialogue::QuestField(quest, fmt::format("FetchItemType {}", entry));
    return {.type = type.IsText() ? type.Text() : std::string(),
            .id = Dialogue::QuestFieldInt(quest, fmt::format("FetchItemID {}", entry)),
            .quantity = Dialogue::QuestFieldInt(quest, fmt::format("FetchItemQuantity {}", entry))};
}

void FetchQuestTracker::Initialize() {
    const FetchItems items = FetchItems::Of(m_questName, m_questEntry);
    // Quest items are tracked as usable, and the separate flag makes Dispose remove them by their
    // own call.
    m_itemType = items.type == "Equipable" ? ItemType::Equipable : ItemType::Usable;
    m_isQuestItem = items.type == "Quest";
    m_itemID = items.id;
    m_itemQuantity = items.quantity;
}

void FetchQuestTracker::Dispose(Inventory* inventory, bool removeItemsFromInventory) const {
    if (!inventory || !removeItemsFromInventory) return;
    if (m_isQuestItem)
        inventory->DestroyQuestItem(m_itemID, m_itemQuantity);
    else
        inventory->DestroyInventoryItem(m_itemType, m_itemID, m_itemQuantity);
}

void FetchQuestTracker::HandleInventoryChanged(Inventory& inventory, ItemType itemType, int id) const {
    // An emptied slot may have held these items, whatever its kind.
    if (id != ItemStack::EMPTY_ID && (itemType != m_itemType || id != m_itemID)) return;
    // Works both ways: with 3 wanted, holding 3 gives success, and dropping to 2 sets the entry
    // active again.
    const bool done = inventory.HasItems(m_itemType, m_itemID, m_itemQuantity);
    Dialogue::SetQuestEntryState(m_questName, m_questEntry, done ? "success" : "active");
    if (Dialogue::IsQuestTrackingEnabled(m_questName))
        if (UIQuestTracker* tracker = UIQuestTracker::Instance()) tracker->UpdateTracker(m_questName);
}

void FetchQuestTracker::Members(Archive& archive) {
    archive.Member("m_questName", m_questName);
    archive.Member("m_questEntry", m_questEntry);
    archive.Member("m_itemType", m_itemType);
    archive.Member("m_itemID", m_itemID);
    archive.Member("m_itemQuantity", m_itemQuantity);
    archive.Member("m_isQuestItem", m_isQuestItem);
    // Checked after reading, because the tracking system uses this number as an index.
    archive.Require(m_questEntry >= 1 && m_questEntry <= MAX_ENTRY, "a quest entry out of range");
}

void FetchQuestTrackingSystemSaveData::Members(Archive& archive) {
    archive.List("trackers", trackers);
}

}
