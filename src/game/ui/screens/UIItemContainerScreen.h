#pragma once

#include "game/ui/screens/ItemTransfer.h"
#include "game/ui/screens/UIItemContainerSlot.h"
#include "game/ui/screens/UITradeWindow.h"

namespace Velmorian {

class UIQuantityPopup;

class UIItemContainerTab final : public UITradeTab<UIItemContainerTab, ItemContainerMode> {};

/// The window of a chest or a loot bag: what it holds to take, or the bag's items to store in it. It opens by itself.
class UIItemContainerScreen final : public UITradeWindow<UIItemContainerSlot, UIItemContainerTab, ItemContainerMode> {
public:
    static void Describe(Type<UIItemContainerScreen>& type);

    Event<UIItemContainerScreen&> Closed;

    /// Only the first container counts.
    void SetItemContainer(ItemContainer* container);
    void Close();

    /// Asks how many, if the selected item is a stack.
    void MoveSelectedItem();
    void MoveAllItems();

private:
    void OnEnter() override;
    void OnModeChanged() override;
    void UpdateSlots() override;

    ItemTransfer Transfer() const { return {m_mode, *m_itemContainer, *m_inventory}; }
    Routine MoveItemAsync(ListedItem item);

    Ref<UIQuantityPopup> m_quantityPopup;
    Ref<Button> m_moveAllButton;
    Ref<ItemContainer> m_itemContainer;
};

}
