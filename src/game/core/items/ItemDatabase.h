#pragma once

#include "game/core/items/EquipableItem.h"
#include "game/core/items/UsableItem.h"

#include <unordered_map>

namespace Velmorian {

/// The item catalogue as it is authored.
class ItemDatabaseAsset final : public Asset {
public:
    static void Describe(Type<ItemDatabaseAsset>& type);

    /// Each list's ids are unique.
    void OnLoaded() override;

    std::vector<UsableItem> usableItems;
    std::vector<EquipableItem> equipableItems;
};

/// Finds item definitions by id. Creating it ends all item cooldowns.
/// An unknown id gives none, and so does every id in a scene without a database.
class ItemDatabase final : public Component, public Singleton<ItemDatabase> {
public:
    static void Describe(Type<ItemDatabase>& type);

    static const UsableItem* GetUsable(int id);
    static const EquipableItem* GetEquipable(int id);
    static bool HasUsable(int id) { return GetUsable(id) != nullptr; }
    static bool HasEquipable(int id) { return GetEquipable(id) != nullptr; }

    static int FistsItemID() { return Required().m_fistsItemID; }
    static int HealthPotionItemID() { return Required().m_healthPotionID; }
    static int EnergyPotionItemID() { return Required().m_energyPotionID; }
    static const EquipableItem* FistsItem() { return GetEquipable(FistsItemID()); }
    static const UsableItem* HealthPotionItem() { return GetUsable(HealthPotionItemID()); }
    static const UsableItem* EnergyPotionItem() { return GetUsable(EnergyPotionItemID()); }

private:
    void OnCreate() override;

    Ref<ItemDatabaseAsset> m_databaseAsset;
    int m_fistsItemID = 0;
    int m_healthPotionID = 0;
    int m_energyPotionID = 1;

    std::unordered_map<int, const UsableItem*> m_usableItemCache;
    std::unordered_map<int, const EquipableItem*> m_equipableItemCache;
};

}
