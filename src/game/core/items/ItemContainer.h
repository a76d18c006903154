#pragma once

#include "game/core/items/ItemStore.h"
#include "game/core/persistence/ISavableComponent.h"

namespace Velmorian {

struct EquipableItem;

/// The contents of a chest or a loot bag. It takes any usable item, gold and quest items included.
/// An add that returns an int gives the amount that did not fit.
class ItemContainer final : public ItemStore, public ISavableComponent {
public:
    /// The kind, the slot's new id, its page and its index.
    Event<ItemType, int, int, int> SlotChanged;

    bool IsEmpty() const { return OccupiedSlots() == 0; }
    bool IsFull() const { return !ItemPageUtils::Find(m_pages, ItemStack::EMPTY_ID); }

    /// Nothing of an unknown id fits.
    int AddUsableItem(int itemID, int quantity);
    int AddUsableItem(const UsableItem& item, int quantity);
    int AddUsableItem(const UsableItem& item, int quantity, int pageIndex, int slotIndex);

    /// By id, these throw std::invalid_argument for an unknown one. The fists never fit.
    bool AddEquipableItem(int itemID) { return AddEquipableItem(itemID, 1) == 0; }
    int AddEquipableItem(int itemID, int quantity);
    bool AddEquipableItem(const EquipableItem& item) { return AddEquipableItem(item, 1) == 0; }
    int AddEquipableItem(const EquipableItem& item, int quantity);
    bool AddEquipableItem(const EquipableItem& item, int pageIndex, int slotIndex);

    /// Swaps whatever the two slots hold.
    void SwapSlots(int pageIndex, int slotA, int slotB);

    std::shared_ptr<ComponentStorage> Save(SavePass savePass) override;
    /// Raises no events.
    void Load(const ComponentStorage& storage) override;

private:
    void OnSlotChanged(SlotIndex index) override;
    int Announce(const ItemPageUtils::Added& added);
    int OccupiedSlots() const;
};

}
