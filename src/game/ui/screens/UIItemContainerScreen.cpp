/*
 * Moves items between a container and the player's inventory, in a direction set by the window's
 * mode. Both ways of moving, a single item or everything, go through an ItemTransfer built on the
 * spot from the current mode, so Transfer may only be called once a container is set. A single
 * move runs as a routine, since it may have to wait for the player to choose a quantity.
 */
#include "game/ui/screens/UIItemContainerScreen.h"

#include "engine/audio/Audio.h"
#include "game/core/items/ItemContainer.h"
#include "game/ui/framework/UIQuantityPopup.h"

namespace Velmorian {
namespace {

// The quantity is what the player asked for, not what was left over: 3 potions give "the desired
// quantity", 1 gives "the selected item".
std::string NoSpaceMessage(ItemContainerMode mode, ItemType kind, int quantity) {
    const char* what = kind == ItemType::Equipable ? "this item"
                       : quantity > 1              ? "the desired quantity"
                                                   : "the selected item";
    if (mode == ItemContainerMode::Take)
        return fmt::format("You don't have enough free space in the inventory to take {}.", what);
    return fmt::format("The container doesn't have enough free space for you to store {}.", what);
}

}

void UIItemContainerScreen::Describe(Type<UIItemContainerScreen>& type) {
    type.Base<UITradeWindow>();
    type.Field("quantityPopup", &UIItemContainerScreen::m_quantityPopup);
    type.Field("moveAllButton", &UIItemContainerScreen::m_moveAllButton);
    type.Message("Close", &UIItemContainerScreen::Close);
    type.Message("MoveSelectedItem", &UIItemContainerScreen::MoveSelectedItem);
    type.Message("MoveAllItems", &UIItemContainerScreen::MoveAllItems);
}

void UIItemContainerScreen::SetItemContainer(ItemContainer* container) {
    // Later containers and null are ignored, so the window stays with one container.
    if (m_itemContainer || !container) return;
    m_itemContainer = container;
    SetMode(m_mode);
}

void UIItemContainerScreen::Close() {
    if (CloseWindow()) Closed(*this);
}

void UIItemContainerScreen::MoveSelectedItem() {
    // The item is passed by value, so the routine keeps its own copy even if the slot is redrawn
    // while the popup is open.
    if (m_selectedSlot) StartRoutine(MoveItemAsync(*m_selectedSlot->Item()));
}

void UIItemContainerScreen::MoveAllItems() {
    if (m_itemContainer) Transfer().MoveAll();
    SetMode(m_mode);
}

void UIItemContainerScreen::OnEnter() {
    UITradeWindow::OnEnter();
    SetMode(m_mode);
    HoldThePlay();
}

void UIItemContainerScreen::OnModeChanged() {
    m_moveAllButton->GetComponentInChildren<Text>()->SetText(fmt::format("{0} All", EnumName(m_mode)));
}

void UIItemContainerScreen::UpdateSlots() {
    const std::vector<ListedItem> items = m_itemContainer ? Transfer().List() : std::vector<ListedItem>();
    // Fit gives the index of the first item to show. Starting at 20 of 23 items, three slots are
    // filled and the rest are hidden.
    std::size_t next = m_views.Fit(items.size(), m_numberOfSlots);
    m_pageText->SetText(m_views.Caption());
    for (UIItemContainerSlot* slot : m_slots) {
        if (next < items.size())
            slot->Show(items[next++], m_inventory->DoubleGold());
        else
            slot->Hide();
    }
}

Routine UIItemContainerScreen::MoveItemAsync(ListedItem item) {
    if (!Transfer().MayMove(item))
        co_return ShowMessage(
            "The item you are trying to store is a quest item and can't be removed from the inventory.");

    // The stack size counts for usable items only; an equipable one is a single piece and never
    // brings up the popup.
    const int available = item.stack.itemType == ItemType::Usable ? item.stack.stackSize : 1;
    int quantity = 1;
    if (available > 1) {
        const auto answer = m_quantityPopup->Open(1, available);
        // With no answer to wait for, nothing is moved.
        if (!answer) co_return;
        co_await answer;
        quantity = std::min(answer->Quantity(), available);
    }

    const int rest = Transfer().Move(item, quantity);
    // The selection goes only when the whole stack has gone. Of 10 items, asking for 6 with a rest
    // of 2 moves 4, so the slot stays selected, and the message about space follows.
    if (quantity - rest >= available) Select(nullptr);
    UpdateSlots();
    if (rest < quantity && m_mode == ItemContainerMode::Take) Audio::Play(m_transactionSoundGroup);
    if (rest > 0) ShowMessage(NoSpaceMessage(m_mode, item.stack.itemType, quantity));
}

}
