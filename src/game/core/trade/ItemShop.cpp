/*
 * Prices a merchant's goods as the gold price times a configured factor, and leaves the page work
 * to ItemPageUtils. Save flattens the pages and keeps their count, which Restock needs along with
 * the items.
 */
#include "game/core/trade/ItemShop.h"

#include "game/core/items/EquipableItem.h"
#include "game/world/saving/ComponentRecords.h"

namespace Velmorian {

void ItemShop::Describe(Type<ItemShop>& type) {
    type.Base<ItemStore>();
    type.Field("sellValue", &ItemShop::m_sellValue);
    type.Field("buyValue", &ItemShop::m_buyValue);
}

int ItemShop::SellPrice(const ItemDefinition& item) const {
    // A price of 25 at a factor of 0.5 gives 12.5, which is rounded down to 12.
    return ToInt(float(item.goldPrice) * m_sellValue);
}

int ItemShop::BuyPrice(const ItemDefinition& item) const {
    return ToInt(float(item.goldPrice) * m_buyValue);
}

bool ItemShop::AddUsableItem(const UsableItem& item) {
    // The rest is what found no room, so 0 means that the unit was stored.
    return ItemPageUtils::AddUsable(m_pages, item, 1).rest == 0;
}

bool ItemShop::AddEquipableItem(const EquipableItem& item) {
    return !item.IsFists() && ItemPageUtils::AddEquipable(m_pages, item.id, 1).rest == 0;
}

std::shared_ptr<ComponentStorage> ItemShop::Save(SavePass savePass) {
    const auto record = MakeStorage<ItemShopSaveData>(savePass);
    record->pageCount = int(m_pages.size());
    record->items = ItemPageUtils::Flatten(m_pages);
    return record;
}

void ItemShop::Load(const ComponentStorage& storage) {
    // A record of another type is ignored and leaves the stock as it is.
    if (const auto* record = dynamic_cast<const ItemShopSaveData*>(&storage)) Restock(record->pageCount, record->items);
}

}
