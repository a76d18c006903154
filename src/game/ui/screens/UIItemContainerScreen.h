#pragma once

#include "game/ui/framework/MenuState.h"
#include "game/ui/framework/UITab.h"
#include "game/ui/screens/ItemTransfer.h"
#include "game/ui/screens/TradeWindowParts.h"

namespace Engine {
class Button;
}

namespace Velmorian {

class UIDialogBox;
class UIItemDetails;
class UIQuantityPopup;

/// Takes no press while a popup has the focus.
class UIItemContainerTab final : public UITabOf<UIItemContainerTab, ItemContainerMode> {
    bool AcceptsPress() const override;
};

/// The window of a chest or a loot bag, made from a template for each use. It opens by itself, pauses the game and
/// hides the HUD; closing it destroys its parent, the copy of the template.
class UIItemContainerScreen final : public MenuState {
public:
    static void Describe(Type<UIItemContainerScreen>& type);

    Event<UIItemContainerScreen&> Closed;

    /// Only the first container counts.
    void SetItemContainer(ItemContainer* container);
    void Close();

    void ShowNextItems() { TurnTo(m_views.view + 1); }
    void ShowPreviousItems() { TurnTo(m_views.view - 1); }
    /// Asks how many, if the selected item is a stack.
    void MoveSelectedItem();
    void MoveAllItems();

private:
    void OnCreate() override;
    void OnEnter() override;

    void CreateSlots();
    void SetMode(ItemContainerMode mode);
    void TurnTo(int view);
    /// Lists the items again, in the same view or else the last that is left.
    void UpdateSlots();
    void Select(UIItemContainerSlot* slot);

    ItemTransfer Transfer() const { return {m_mode, *m_itemContainer, *m_inventory}; }
    Routine MoveItemAsync(ListedItem item);
    void ShowMessage(std::string_view message);

    Ref<UIDialogBox> m_dialogBox;
    Ref<UIQuantityPopup> m_quantityPopup;
    Ref<Text> m_playerGoldText;
    Ref<Text> m_pageText;
    Ref<UIItemDetails> m_details;
    Ref<Button> m_transactionButton;
    Ref<Button> m_moveAllButton;
    Ref<GameObject> m_itemSlotTemplate;
    Ref<GameObject> m_itemSlotRoot;
    int m_numberOfSlots = 2;
    Name m_transactionSoundGroup;
    std::vector<Ref<UIItemContainerTab>> m_tabs;

    Ref<Inventory> m_inventory;
    Ref<ItemContainer> m_itemContainer;
    ItemContainerMode m_mode = ItemContainerMode::Take;
    std::vector<Ref<UIItemContainerSlot>> m_slots;
    Ref<UIItemContainerSlot> m_selectedSlot;
    TradeWindowParts::ListViews m_views;  ///< The list is shown a set of slots at a time.
    bool m_isClosed = false;
};

}
