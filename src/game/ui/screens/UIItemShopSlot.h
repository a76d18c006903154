#pragma once

#include "game/core/items/ItemDefinition.h"
#include "game/ui/screens/UIItemContainerSlot.h"

namespace Velmorian {

/// One place in the list of a shop's window: the item, how many, and the price of one.
class UIItemShopSlot final : public Component, public IPressHandler {
public:
    static void Describe(Type<UIItemShopSlot>& type);

    Event<UIItemShopSlot&> Clicked;

    /// None while hidden.
    const std::optional<ListedItem>& Item() const { return m_item; }
    int ContentPrice() const { return m_contentPrice; }

    void Show(const ListedItem& item);
    void Hide();
    /// "x" and the size, for a usable item.
    void SetStackSize(int size);
    void SetItemPrice(int price, ItemPriceType priceType);

    void OnSelected() { m_selectedOverlay->SetActive(true); }
    void OnDeselected() { m_selectedOverlay->SetActive(false); }

    void OnPointerDown(const Pointer& pointer) override;

private:
    Ref<GameObject> m_root;
    Ref<GameObject> m_selectedOverlay;
    Ref<Image> m_itemIcon;
    Ref<Text> m_itemStackSize;
    Ref<GameObject> m_goldPriceIcon;
    Ref<GameObject> m_gemsPriceIcon;
    Ref<Text> m_itemPrice;

    std::optional<ListedItem> m_item;
    int m_contentPrice = 0;
    ItemPriceType m_priceType{};
};

}
