#pragma once

#include "game/core/items/ItemStack.h"
#include "game/ui/screens/GameScreen.h"

namespace Engine {
class Image;
class Text;
}

namespace Velmorian {

class Inventory;
class ItemContainer;
class PlayerClass;
class UIDialogBox;
class UIInventoryDropSlot;
class UIInventoryEquipSlot;
class UIInventoryItemSlot;
class UIInventoryItemTab;
class UIInventorySlot;
class UIInventoryStatField;
class UIItemDetails;
struct EquipableItem;

/// One page of the inventory beside one class's equipment. A double tap uses an item; dragging moves, merges, equips,
/// unequips and drops. All of that acts on the class that is shown, and what the rules refuse is ignored in silence.
class UIInventoryScreen final : public GameScreen {
public:
    static void Describe(Type<UIInventoryScreen>& type);
    UIInventoryScreen() : GameScreen("Inventory") {}

    Event<ItemType> ContentChanged;

    void ShowNextInventoryPage() { TurnPage(1); }
    void ShowPreviousInventoryPage() { TurnPage(-1); }
    void ShowNextPlayerClass();
    void ShowPreviousPlayerClass();
    void ShowContent(ItemType kind);

private:
    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;

    void ListenToWidgets();
    void CreateStatFields();

    void ShowClass(PlayerClassType type);
    void ShowPage(ItemType kind, int page);
    void TurnPage(int step);
    void UpdateEquipment();
    void UpdateItemSlot(UIInventoryItemSlot& slot);
    void HandleItemSlotChanged(ItemType kind, int id, int page, int slot);

    /// At most one slot of either sort is selected; none deselects.
    void Select(UIInventorySlot* slot);

    void Use(UIInventoryItemSlot& slot);
    void Move(UIInventoryItemSlot& source, UIInventoryItemSlot& destination);
    void Equip(UIInventoryEquipSlot& equipSlot, UIInventoryItemSlot& itemSlot);
    bool TryEquip(PlayerEquipSlotType slotType, const UIInventoryItemSlot& itemSlot);
    void Unequip(UIInventoryEquipSlot& equipSlot, UIInventoryItemSlot& itemSlot);
    void DropCarried(UIInventoryItemSlot& slot);
    void DropWorn(UIInventoryEquipSlot& slot);
    void TakeOffMount();

    int StackSize(const UIInventoryItemSlot& slot) const;
    /// Empties the slot for a size of 0.
    void SetStackSize(const UIInventoryItemSlot& slot, int size);
    /// After that item was put on or taken off; only armour shows on the body.
    void RebuildFigureFor(const EquipableItem& item);
    Routine GenerateAvatarAsync(Ref<PlayerClass> playerClass);
    /// The bag of this visit, until it is full.
    ItemContainer& GetLootBag();

    Ref<UIDialogBox> m_dialogBox;
    Ref<TextAsset> m_statData;
    Ref<Image> m_classIcon;
    Ref<Text> m_className;
    Ref<Text> m_goldField;
    Ref<UIItemDetails> m_details;
    Ref<Text> m_inventoryPage;
    Ref<UIInventoryDropSlot> m_dropSlot;
    Ref<GameObject> m_statFieldTemplate;
    std::vector<Ref<UIInventoryEquipSlot>> m_equipSlots;
    std::vector<Ref<UIInventoryItemSlot>> m_itemSlots;  ///< At least as many as an inventory page has.
    std::vector<Ref<UIInventoryItemTab>> m_itemTabs;

    std::vector<Ref<UIInventoryStatField>> m_statFields;
    Ref<Inventory> m_inventory;
    Ref<ItemContainer> m_lootBag;
    Ref<PlayerClass> m_playerClass;
    ItemType m_currentContent = ItemType::Usable;
    int m_currentPage = 0;
    Ref<UIInventorySlot> m_selectedSlot;
};

}
