/*
 * Indexes the item catalogue by id and answers lookups from two maps, one for each family of
 * items. OnCreate fills the maps, and the static getters reach them through the singleton. The
 * maps point into the asset's own vectors, so those must not grow, shrink or be reordered while
 * the database is in use.
 */
#include "game/core/items/ItemDatabase.h"

#include "engine/render/Sprite.h"
#include "game/core/utility/UniqueIDs.h"

namespace Velmorian {
namespace {

template <class Item>
const Item* Lookup(const std::unordered_map<int, const Item*>& cache, int id) {
    const auto found = cache.find(id);
    return found != cache.end() ? found->second : nullptr;
}

}

void ItemDatabaseAsset::Describe(Type<ItemDatabaseAsset>& type) {
    type.Field("usableItems", &ItemDatabaseAsset::usableItems);
    type.Field("equipableItems", &ItemDatabaseAsset::equipableItems);
}

void ItemDatabaseAsset::OnLoaded() {
    // The two lists are checked apart, so a usable and an equipable item may share an id.
    RequireUniqueIDs(usableItems, &UsableItem::id, &UsableItem::name, "the usable items");
    RequireUniqueIDs(equipableItems, &EquipableItem::id, &EquipableItem::name, "the equipable items");
}

void ItemDatabase::Describe(Type<ItemDatabase>& type) {
    type.CreationOrder(-50);  // fighters look up their gear when they are created
    type.Field("databaseAsset", &ItemDatabase::m_databaseAsset);
    type.Field("fistsItemID", &ItemDatabase::m_fistsItemID);
    type.Field("healthPotionID", &ItemDatabase::m_healthPotionID);
    type.Field("energyPotionID", &ItemDatabase::m_energyPotionID);
}

void ItemDatabase::OnCreate() {
    if (!ClaimInstance()) return;
    // The maps stay empty here, so lookups give null instead of failing.
    if (!m_databaseAsset) return Log::Error(this, "The item database has no catalogue, so no item can be found.");
    for (const UsableItem& item : m_databaseAsset->usableItems) {
        // Sets the last use further back than the cooldown lasts: a cooldown of 5 gives -6, which
        // at time 0 is already 6 ago.
        item.SetLastUseTime(-(float(item.cooldown) + 1.0f));
        // The first entry wins if an id occurs twice.
        m_usableItemCache.try_emplace(item.id, &item);
    }
    for (const EquipableItem& item : m_databaseAsset->equipableItems) m_equipableItemCache.try_emplace(item.id, &item);
}

const UsableItem* ItemDatabase::GetUsable(int id) {
    return Exists() ? Lookup(Instance()->m_usableItemCache, id) : nullptr;
}

const EquipableItem* ItemDatabase::GetEquipable(int id) {
    return Exists() ? Lookup(Instance()->m_equipableItemCache, id) : nullptr;
}

}
