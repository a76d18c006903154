/*
 * Implements the slots of the inventory screen: carried items, worn equipment and the area where
 * items are dropped. A slot holds the item it shows and turns presses, drags and drops into events
 * or handler calls, leaving the inventory itself unchanged. The slots share one drag icon, so a
 * drag begins only while that icon is hidden, and m_isDragging tells which slot is using it.
 */
#include "game/ui/screens/InventorySlots.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/items/ItemDefinition.h"

namespace Velmorian {
namespace {

/// The dragged slot, if it is of that class and the drag has not been abandoned: another finger may have turned the
/// page.
template <class Slot>
Slot* DraggedSlot(const Pointer& pointer) {
    // The pointer must carry a dragged object here. A null result covers a different slot class,
    // an abandoned drag and an item that has gone meanwhile.
    Slot* slot = pointer.dragged->GetComponent<Slot>();
    return slot && slot->IsDragging() && slot->Item() ? slot : nullptr;
}

}

void UIInventorySlot::Describe(Type<UIInventorySlot>& type) {
    type.Field("selectedOverlay", &UIInventorySlot::m_selectedOverlay);
    type.Field("dragIcon", &UIInventorySlot::m_dragIcon);
}

int UIInventorySlot::ContentID() const {
    return m_item ? m_item->id : ItemStack::EMPTY_ID;
}

void UIInventorySlot::OnSelected() {
    // The overlay is moved to the selected slot. Where slots share it, the old slot must be
    // deselected before the new one is selected, or the overlay ends up hidden.
    m_selectedOverlay->SetParent(&Owner(), Keep::LocalPose);
    m_selectedOverlay->SetActive(true);
}

void UIInventorySlot::OnDeselected() {
    m_selectedOverlay->SetActive(false);
}

void UIInventorySlot::AbandonDrag() {
    // Only the slot that is dragging hides the icon, so a late end of an abandoned drag can't hide
    // the icon of another slot's drag.
    if (std::exchange(m_isDragging, false)) m_dragIcon->Owner().SetActive(false);
}

bool UIInventorySlot::OnBeginDrag(const Pointer&) {
    // An active icon means that another drag is under way, for instance with a second finger.
    if (!m_item || m_dragIcon->Owner().IsActiveSelf()) return false;
    m_dragIcon->SetOverrideSprite(m_item->equipSlotIcon);
    m_dragIcon->Owner().SetActive(true);
    m_isDragging = true;
    return true;
}

// The icon is shared, so a drag that was abandoned leaves it to the next one.
void UIInventorySlot::OnDrag(const Pointer& pointer) {
    if (m_isDragging) m_dragIcon->GetRect().SetScreenPosition(pointer.position);
}

void UIInventorySlot::OnEndDrag(const Pointer&) {
    AbandonDrag();
}

void UIInventorySlot::ShowItem(ItemType kind, const ItemDefinition* item, Sprite* icon) {
    // An empty slot always reports Usable, whatever kind was passed in, and its image is made
    // transparent instead of being switched off.
    m_content = item ? kind : ItemType::Usable;
    m_item = item;
    const Ref image = GetComponent<Image>();
    image->SetSprite(icon);
    image->SetAlpha(item ? 1.0f : 0.0f);
}

void UIInventoryItemSlot::Describe(Type<UIInventoryItemSlot>& type) {
    type.Base<UIInventorySlot>();
    type.Field("stackSizeText", &UIInventoryItemSlot::m_stackSizeText);
}

void UIInventoryItemSlot::Show(ItemType kind, const ItemDefinition& item, int stackSize) {
    ShowItem(kind, &item, item.inventoryIcon);
    m_stackSizeText->Owner().SetActive(kind == ItemType::Usable && stackSize > 0);
    m_stackSizeText->SetNumber(stackSize);
}

void UIInventoryItemSlot::Hide() {
    ShowItem(ItemType::Usable, nullptr, nullptr);
    m_stackSizeText->Owner().SetActive(false);
    // Forgets a press still waiting to be judged, so it isn't reported for an item shown here
    // later.
    m_clickCount = 0;
}

void UIInventoryItemSlot::OnPointerDown(const Pointer&) {
    // The time is that of the first press; a second press raises the count without extending the
    // wait.
    if (!IsHidden() && m_clickCount++ == 0) m_clickTime = Time::UnscaledNow();
}

bool UIInventoryItemSlot::OnBeginDrag(const Pointer& pointer) {
    // A press that turns into a drag is not the first half of a double tap.
    if (std::exchange(m_clickCount, 0) > 0) Clicked(*this);
    return UIInventorySlot::OnBeginDrag(pointer);
}

void UIInventoryItemSlot::OnDrop(const Pointer& pointer) {
    // An item may be dropped on any other item slot, filled or empty, but worn equipment only on
    // an empty one. Dropping an item on its own slot does nothing.
    if (auto* source = DraggedSlot<UIInventoryItemSlot>(pointer); source && source != this)
        ItemDropReceived(*source, *this);
    else if (auto* worn = DraggedSlot<UIInventoryEquipSlot>(pointer); worn && IsHidden())
        EquipDropReceived(*worn, *this);
}

void UIInventoryItemSlot::OnUpdate() {
    // A single click is reported only once the wait is over. If the timeout were 0.3 seconds,
    // presses at 10.0 and 10.2 would give DoubleClicked at the next update, while a lone press at
    // 10.0 would give Clicked after 10.3.
    const bool isLate = Time::UnscaledNow() > m_clickTime + DOUBLE_CLICK_TIMEOUT;
    if (m_clickCount == 0 || (m_clickCount == 1 && !isLate)) return;
    m_clickCount = 0;
    if (isLate)
        Clicked(*this);
    else
        DoubleClicked(*this);
}

void UIInventoryEquipSlot::Describe(Type<UIInventoryEquipSlot>& type) {
    type.Base<UIInventorySlot>();
    type.Field("equipType", &UIInventoryEquipSlot::m_equipType);
    type.Field("placeholder", &UIInventoryEquipSlot::m_placeholder);
}

bool UIInventoryEquipSlot::IsUsableItemSlot() const {
    using enum PlayerEquipSlotType;
    return m_equipType == PrimaryUsable || m_equipType == SecondaryUsable || m_equipType == Mount;
}

void UIInventoryEquipSlot::SetContent(const ItemDefinition* item) {
    // A null item empties the slot and brings back the placeholder, if it has one.
    ShowItem(IsUsableItemSlot() ? ItemType::Usable : ItemType::Equipable, item, item ? item->equipSlotIcon : nullptr);
    if (m_placeholder) m_placeholder->SetActive(!item);
}

void UIInventoryEquipSlot::OnPointerDown(const Pointer&) {
    if (Item()) Clicked(*this);
}

bool UIInventoryEquipSlot::OnBeginDrag(const Pointer& pointer) {
    // Slots for usable items and the mount can't be dragged from. The event below follows the base
    // call, so listeners find the drag already under way.
    if (IsUsableItemSlot() || !UIInventorySlot::OnBeginDrag(pointer)) return false;
    DragStarted(*this);
    return true;
}

void UIInventoryEquipSlot::OnDrop(const Pointer& pointer) {
    // Accepts drags from item slots only, and passes the item on without comparing it with
    // m_equipType.
    if (auto* source = DraggedSlot<UIInventoryItemSlot>(pointer)) OnEquip(*this, *source);
}

void UIInventoryDropSlot::OnDrop(const Pointer& pointer) {
    if (auto* carried = DraggedSlot<UIInventoryItemSlot>(pointer))
        OnDropInventoryItem(*carried);
    else if (auto* worn = DraggedSlot<UIInventoryEquipSlot>(pointer))
        OnDropEquippedItem(*worn);
}

}
