#pragma once

#include "game/core/items/ItemStore.h"
#include "game/core/persistence/ISavableComponent.h"

namespace Velmorian {

struct EquipableItem;
struct ItemDefinition;

/// A merchant's stock. What the player sells stays for sale, and what is bought stays gone. It raises no events.
class ItemShop final : public ItemStore, public ISavableComponent {
public:
    static void Describe(Type<ItemShop>& type);

    /// What the player gets and pays for one unit.
    int SellPrice(const ItemDefinition& item) const;
    int BuyPrice(const ItemDefinition& item) const;

    /// One unit; false when there is no room.
    bool AddUsableItem(const UsableItem& item);
    /// False when there is no room, and for the fists.
    bool AddEquipableItem(const EquipableItem& item);

    std::shared_ptr<ComponentStorage> Save(SavePass savePass) override;
    void Load(const ComponentStorage& storage) override;

private:
    float m_sellValue = 1.0f;
    float m_buyValue = 1.0f;
};

}
