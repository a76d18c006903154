#pragma once

#include "engine/ui/PointerHandlers.h"
#include "game/core/classes/ClassTypes.h"
#include "game/core/items/ItemStack.h"
#include "game/ui/framework/UITab.h"

namespace Engine {
class Image;
class Text;
}

// The widgets of the inventory. They show what they are told and turn gestures into events; the screen decides.
namespace Velmorian {

struct ItemDefinition;
class UIInventoryEquipSlot;

/// A square that shows an item by its object's image, can be selected, and can be dragged while it holds something.
class UIInventorySlot : public Component, public IPressHandler, public IDragHandler, public IDropHandler {
public:
    static void Describe(Type<UIInventorySlot>& type);

    /// Its index in the screen's list; for an item slot that is also the index on the inventory's page.
    int ID() const { return m_id; }
    void SetID(int id) { m_id = id; }

    ItemType Content() const { return m_content; }
    /// ItemStack::EMPTY_ID while it shows nothing.
    int ContentID() const;
    const ItemDefinition* Item() const { return m_item; }

    void OnSelected();
    void OnDeselected();

    /// From the start of a drag here until it ends or is abandoned; only then is the slot a source of drops.
    bool IsDragging() const { return m_isDragging; }
    /// For when the slot comes to show something else in the midst of a drag.
    void AbandonDrag();

    bool OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

protected:
    /// None empties it; an empty slot is invisible, but still takes drops.
    void ShowItem(ItemType kind, const ItemDefinition* item, Sprite* icon);

private:
    Ref<GameObject> m_selectedOverlay;  ///< One frame for all slots, moved to the selected one.
    Ref<Image> m_dragIcon;              ///< Likewise shared, so one slot is dragged at a time.

    int m_id = 0;
    ItemType m_content = ItemType::Usable;
    const ItemDefinition* m_item = nullptr;
    bool m_isDragging = false;
};

/// One slot of the page that is shown. A single tap is reported late, once it is clear that no second follows.
class UIInventoryItemSlot final : public UIInventorySlot {
public:
    static constexpr float DOUBLE_CLICK_TIMEOUT = 0.2f;  ///< Real seconds.

    static void Describe(Type<UIInventoryItemSlot>& type);

    Event<UIInventoryItemSlot&> Clicked;
    Event<UIInventoryItemSlot&> DoubleClicked;
    /// The slot that was dragged, then this one.
    Event<UIInventoryItemSlot&, UIInventoryItemSlot&> ItemDropReceived;
    /// Only while this slot is empty.
    Event<UIInventoryEquipSlot&, UIInventoryItemSlot&> EquipDropReceived;

    bool IsHidden() const { return !Item(); }
    /// Only a usable item shows its count.
    void Show(ItemType kind, const ItemDefinition& item, int stackSize);
    void Hide();

    void OnPointerDown(const Pointer& pointer) override;
    bool OnBeginDrag(const Pointer& pointer) override;
    void OnDrop(const Pointer& pointer) override;

private:
    void OnUpdate() override;
    void OnDisable() override { m_clickCount = 0; }

    Ref<Text> m_stackSizeText;

    float m_clickTime = 0.0f;
    int m_clickCount = 0;
};

/// One equipment slot of the class that is shown. The quick slots and the mount's cannot be dragged.
class UIInventoryEquipSlot final : public UIInventorySlot {
public:
    static void Describe(Type<UIInventoryEquipSlot>& type);

    Event<UIInventoryEquipSlot&> Clicked;
    Event<UIInventoryEquipSlot&> DragStarted;
    Event<UIInventoryEquipSlot&, UIInventoryItemSlot&> OnEquip;

    PlayerEquipSlotType EquipType() const { return m_equipType; }
    bool IsUsableItemSlot() const;
    /// None clears it.
    void SetContent(const ItemDefinition* item);

    void OnPointerDown(const Pointer& pointer) override;
    bool OnBeginDrag(const Pointer& pointer) override;
    void OnDrop(const Pointer& pointer) override;

private:
    PlayerEquipSlotType m_equipType = PlayerEquipSlotType::Weapon;
    Ref<GameObject> m_placeholder;  ///< Says what belongs here while nothing does.
};

/// The area that throws what is dropped on it into a loot bag.
class UIInventoryDropSlot final : public Component, public IDropHandler {
public:
    Event<UIInventoryItemSlot&> OnDropInventoryItem;
    Event<UIInventoryEquipSlot&> OnDropEquippedItem;

    void OnDrop(const Pointer& pointer) override;
};

class UIInventoryItemTab final : public UITabOf<UIInventoryItemTab, ItemType> {};

}
