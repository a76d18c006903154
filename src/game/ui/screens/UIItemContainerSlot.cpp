/*
 * Draws one listed stack and reports a press on it through Clicked. The stored item doubles as the
 * sign of being visible: Show sets it, Hide clears it, and a press without it is ignored.
 */
#include "game/ui/screens/UIItemContainerSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/items/ItemDatabase.h"
#include "game/ui/screens/UIItemDetails.h"

namespace Velmorian {

void UIItemContainerSlot::Describe(Type<UIItemContainerSlot>& type) {
    type.Field("root", &UIItemContainerSlot::m_root);
    type.Field("selectedOverlay", &UIItemContainerSlot::m_selectedOverlay);
    type.Field("itemIcon", &UIItemContainerSlot::m_itemIcon);
    type.Field("itemStackSize", &UIItemContainerSlot::m_itemStackSize);
}

void UIItemContainerSlot::Show(const ListedItem& item, bool doubleGold) {
    m_item = item;
    m_root->SetActive(true);
    // The item must have a definition, since the result is used without a check.
    m_itemIcon->SetSprite(FindItemDefinition(item.stack.itemType, item.stack.id)->inventoryIcon);

    const UsableItem* usable =
        item.stack.itemType == ItemType::Usable ? ItemDatabase::GetUsable(item.stack.id) : nullptr;
    // Only the caption is doubled: 600 gold reads "x1200" while the stored stack stays at 600. The
    // 64-bit factor keeps the product from overflowing an int.
    const std::int64_t factor = doubleGold && usable && usable->type == UsableType::Gold ? 2 : 1;
    m_itemStackSize->Owner().SetActive(usable && item.stack.stackSize > 0);
    m_itemStackSize->SetText(fmt::format("x{}", item.stack.stackSize * factor));
}

void UIItemContainerSlot::Hide() {
    m_item.reset();
    m_root->SetActive(false);
}

void UIItemContainerSlot::OnPointerDown(const Pointer&) {
    if (m_item) Clicked(*this);
}

}
