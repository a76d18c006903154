/*
 * Holds a copy of one listed item with its unit price, and shows both. Show must come before
 * SetItemPrice and SetStackSize, and the screen reads the item and price back when it trades.
 */
#include "game/ui/screens/UIItemShopSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/UIItemDetails.h"

namespace Velmorian {

void UIItemShopSlot::Describe(Type<UIItemShopSlot>& type) {
    type.Field("root", &UIItemShopSlot::m_root);
    type.Field("selectedOverlay", &UIItemShopSlot::m_selectedOverlay);
    type.Field("itemIcon", &UIItemShopSlot::m_itemIcon);
    type.Field("itemStackSize", &UIItemShopSlot::m_itemStackSize);
    type.Field("goldPriceIcon", &UIItemShopSlot::m_goldPriceIcon);
    type.Field("gemsPriceIcon", &UIItemShopSlot::m_gemsPriceIcon);
    type.Field("itemPrice", &UIItemShopSlot::m_itemPrice);
}

void UIItemShopSlot::Show(const ListedItem& item) {
    // Stored first, because SetStackSize returns early without an item.
    m_item = item;
    m_root->SetActive(true);
    m_itemIcon->SetSprite(FindItemDefinition(item.stack.itemType, item.stack.id)->inventoryIcon);
    SetStackSize(item.stack.stackSize);
}

void UIItemShopSlot::Hide() {
    // With no item, presses are ignored and the screen refuses to trade.
    m_item.reset();
    m_root->SetActive(false);
}

void UIItemShopSlot::SetStackSize(int size) {
    if (!m_item) return;
    // The held copy follows the text, so the next trade of this slot starts from the new size.
    m_item->stack.stackSize = size;
    // A single usable item still shows "x1"; equipment shows no count.
    m_itemStackSize->Owner().SetActive(m_item->stack.itemType == ItemType::Usable && size > 0);
    m_itemStackSize->SetText(fmt::format("x{}", size));
}

void UIItemShopSlot::SetItemPrice(int price, ItemPriceType priceType) {
    m_contentPrice = price;
    m_priceType = priceType;
    m_itemPrice->SetNumber(price);
    m_goldPriceIcon->SetActive(priceType == ItemPriceType::Gold);
    m_gemsPriceIcon->SetActive(priceType == ItemPriceType::Gems);
}

void UIItemShopSlot::OnPointerDown(const Pointer&) {
    if (m_item) Clicked(*this);
}

}
