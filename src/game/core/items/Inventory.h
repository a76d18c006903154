#pragma once

#include "game/core/classes/ClassTypes.h"
#include "game/core/items/ItemPage.h"

namespace Engine {
class BoxCollider;
}

namespace Velmorian {

class ILeveledCharacter;
class ItemContainer;
class PlayerClass;
class PlayerClassManager;
struct EquipableItem;
struct InventorySaveData;
struct ItemDefinition;

/// The player's gold and pages of items, shared by the three classes, and the moves between them and the equipment
/// slots.
///
/// Unknown ids and indices out of range are refused without a word. An add that returns an int gives the amount that
/// did not fit. Create it after the player root, as it equips every class with fists and potions at once.
class Inventory final : public Component {
public:
    static constexpr int EMPTY_ID = ItemStack::EMPTY_ID;

    static void Describe(Type<Inventory>& type);

    /// The kind, the slot's new id, its page and its index.
    Event<ItemType, int, int, int> SlotChanged;
    Event<const UsableItem&, PlayerClassType, PlayerEquipSlotType> EquippedUsableChanged;
    /// The new total.
    Event<int> GoldValueChanged;
    /// For a slot that was emptied to make way for another item. No present rule does that.
    Event<PlayerEquipSlotType> ConflictingItemUnequipped;

    // Gold

    int Gold() const { return m_gold; }
    bool DoubleGold() const { return m_doubleGold; }
    void SetDoubleGold(bool doubleGold) { m_doubleGold = doubleGold; }
    /// Twice the amount while DoubleGold is on.
    void AddGold(int amount);
    /// There is no floor: test Gold first.
    void RemoveGold(int amount);

    // Looking

    /// Load replaces the pages, so keep no reference into them.
    const ItemPages& UsableItemPages() const { return m_usableItemPages; }
    const ItemPages& EquipableItemPages() const { return m_equipableItemPages; }
    const ItemPages& Pages(ItemType itemType) const;
    int MaxSlotsPerPage() const { return m_maxSlotsPerPage; }
    int GetPageCount(ItemType itemType) const { return int(Pages(itemType).size()); }
    /// Out of range, a slot reads as empty with the id and the size -1.
    bool IsSlotEmpty(ItemType itemType, int pageIndex, int slotIndex) const;
    int GetSlotID(ItemType itemType, int pageIndex, int slotIndex) const;
    int GetSlotStackSize(ItemType itemType, int pageIndex, int slotIndex) const;

    bool HasEnoughSpaceForItems(ItemType itemType, int id, int quantity) const;
    /// False for a quantity of 0 or less.
    bool HasItems(ItemType itemType, int id, int quantity) const;
    bool HasUsableItem(int id) const { return HasItems(ItemType::Usable, id, 1); }
    int GetNumberOfItems(ItemType itemType, int id) const;
    /// Both give (-1, -1) when there is no such slot.
    SlotIndex FindFirstEmptyEquipableItemSlot() const;
    SlotIndex FindUsableItemSlotByID(int id) const;

    // Adding

    /// Gold goes to the purse. A world-map key goes to the cloud store, and does not fit while that is unavailable.
    /// A quest item always counts as one.
    int AddUsableItem(int id, int quantity);
    int AddUsableItem(int id, int quantity, int pageIndex, int slotIndex);
    int AddEquipableItem(int id, int quantity);
    /// These two refuse the fists.
    bool AddEquipableItem(int id);
    bool AddEquipableItem(int id, int pageIndex, int slotIndex);

    // Using and equipping. The class and the player's level must suit the item; whether the item suits the equipment
    // slot is for the caller to test, with PlayerEquipUtils::IsItemCompatibleWithSlot.

    bool UseItem(PlayerClassType classType, int pageIndex, int slotIndex);
    /// Uses the first stack of the item that is bound to the quick slot.
    bool UseEquippedItem(PlayerClassType classType, PlayerEquipSlotType slotType);

    /// What was worn takes the item's place in the inventory.
    bool EquipItem(PlayerClassType classType, PlayerEquipSlotType equipSlot, int pageIndex, int slotIndex);
    /// Conjures the item. What was worn goes to the first empty slot; when there is none, this is refused.
    bool EquipItem(PlayerClassType classType, PlayerEquipSlotType equipSlot, int id);
    /// Binds the kind of item to a quick slot or the mount slot; the stack stays. Refused when it is bound already.
    bool EquipUsableItem(PlayerClassType classType, PlayerEquipSlotType equipSlot, int pageIndex, int slotIndex);
    bool EquipUsableItem(PlayerClassType classType, PlayerEquipSlotType equipSlot, int id);
    bool UnequipItem(PlayerClassType classType, PlayerEquipSlotType equipSlotType, int destPageIndex,
                     int destSlotIndex);
    /// Into the first empty slot; when there is none, the item stays on.
    void UnequipItem(PlayerClass& playerClass, PlayerEquipSlotType equipSlotType);
    void DestroyEquippedItem(PlayerClassType classType, PlayerEquipSlotType equipSlotType);
    void EquipFists(PlayerClassType classType);
    void EquipHealthAndEnergyPotions(PlayerClassType classType);

    // Moving and removing. Only DestroyQuestItem and ClearSlot can empty the slot of a quest item.

    void SwapSlots(ItemType itemType, int pageIndex, int slotA, int slotB);
    /// Any size above 0, even beyond the item's own limit.
    void ChangeUsableItemStackSize(int stackSize, int pageIndex, int slotIndex);
    void DestroyInventoryItemInSlot(ItemType itemType, int pageIndex, int slotIndex);
    void DestroyInventoryItem(ItemType itemType, int itemID, int quantity);
    void DestroyUsableItems(int itemID, int quantity) { DestroyInventoryItem(ItemType::Usable, itemID, quantity); }
    void DestroyEquipableItems(int itemID, int quantity) {
        DestroyInventoryItem(ItemType::Equipable, itemID, quantity);
    }
    /// Empties the first slot that holds it.
    bool DestroyQuestItem(int itemID);
    void DestroyQuestItem(int itemID, int quantity);
    /// Raises no event.
    void ClearSlot(ItemType itemType, int pageIndex, int slotIndex);

    /// An empty bag for the caller to fill, at the player or at a position. It is saved with the scene.
    ItemContainer& CreateLootBag();
    ItemContainer& CreateLootBag(Vec3 position);

    std::shared_ptr<InventorySaveData> Save() const;
    /// Raises GoldValueChanged, but no SlotChanged.
    void Load(const InventorySaveData& saveData);

private:
    void OnCreate() override;

    ItemPages& EditPages(ItemType itemType);
    PlayerClass& GetClass(PlayerClassType classType) const;
    bool MeetsRequirements(const ItemDefinition& item, PlayerClassType classType) const;
    const EquipableItem* FindWearable(int id, PlayerClassType classType, PlayerEquipSlotType equipSlot) const;
    void RaiseSlotChangedEvent(ItemType itemType, SlotIndex index);
    void EmptySlot(ItemType itemType, SlotIndex index);
    int AddUsable(int id, int quantity, std::optional<SlotIndex> only);
    int Announce(ItemType itemType, const ItemPageUtils::Added& added);
    void ApplyEffect(const UsableItem& item, PlayerClass& playerClass);
    void RemoveAmount(ItemType itemType, int itemID, int quantity, bool mayEmptySlots);
    Routine RaiseColliderAsync(Ref<BoxCollider> box);

    int m_startPageCount = 1;
    int m_maxSlotsPerPage = 0;
    Ref<GameObject> m_lootBagPrefab;
    float m_riseSpeed = 0.01f;  ///< Metres a frame.
    float m_startYPos = -4.0f;

    Ref<PlayerClassManager> m_classManager;
    Ref<ILeveledCharacter> m_playerCharacter;
    ItemPages m_usableItemPages;
    ItemPages m_equipableItemPages;
    int m_gold = 0;
    bool m_doubleGold = false;
};

}
