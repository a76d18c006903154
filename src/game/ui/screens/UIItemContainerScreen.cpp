#include "game/ui/screens/UIItemContainerScreen.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/items/Inventory.h"
#include "game/core/items/ItemContainer.h"
#include "game/core/time/TimeManager.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/framework/UIDialogBox.h"
#include "game/ui/framework/UIQuantityPopup.h"
#include "game/ui/screens/TradeWindowParts.h"
#include "game/ui/screens/UIItemDetails.h"

namespace Velmorian {
namespace {

std::string NoSpaceMessage(ItemContainerMode mode, ItemType kind, int quantity) {
    const char* what = kind == ItemType::Equipable ? "this item"
                       : quantity > 1              ? "the desired quantity"
                                                   : "the selected item";
    if (mode == ItemContainerMode::Take)
        return fmt::format("You don't have enough free space in the inventory to take {}.", what);
    return fmt::format("The container doesn't have enough free space for you to store {}.", what);
}

}

bool UIItemContainerTab::AcceptsPress() const {
    return CanvasGroup::AllowsInteraction(Owner());
}

void UIItemContainerScreen::Describe(Type<UIItemContainerScreen>& type) {
    type.Base<MenuState>();
    type.Field("dialogBox", &UIItemContainerScreen::m_dialogBox);
    type.Field("quantityPopup", &UIItemContainerScreen::m_quantityPopup);
    type.Field("playerGoldText", &UIItemContainerScreen::m_playerGoldText);
    type.Field("pageText", &UIItemContainerScreen::m_pageText);
    type.Field("details", &UIItemContainerScreen::m_details);
    type.Field("transactionButton", &UIItemContainerScreen::m_transactionButton);
    type.Field("moveAllButton", &UIItemContainerScreen::m_moveAllButton);
    type.Field("itemSlotTemplate", &UIItemContainerScreen::m_itemSlotTemplate);
    type.Field("itemSlotRoot", &UIItemContainerScreen::m_itemSlotRoot);
    type.Field("numberOfSlots", &UIItemContainerScreen::m_numberOfSlots);
    type.Field("transactionSoundGroup", &UIItemContainerScreen::m_transactionSoundGroup);
    type.Field("tabs", &UIItemContainerScreen::m_tabs);
    type.Message("Close", &UIItemContainerScreen::Close);
    type.Message("ShowNextItems", &UIItemContainerScreen::ShowNextItems);
    type.Message("ShowPreviousItems", &UIItemContainerScreen::ShowPreviousItems);
    type.Message("MoveSelectedItem", &UIItemContainerScreen::MoveSelectedItem);
    type.Message("MoveAllItems", &UIItemContainerScreen::MoveAllItems);
}

void UIItemContainerScreen::SetItemContainer(ItemContainer* container) {
    if (m_itemContainer || !container) return;
    m_itemContainer = container;
    SetMode(m_mode);
}

void UIItemContainerScreen::Close() {
    if (std::exchange(m_isClosed, true)) return;
    TimeManager::UnPause();
    TradeWindowParts::SetHUDActive(true);
    Destroy(Owner().Parent());
    Closed(*this);
}

void UIItemContainerScreen::MoveSelectedItem() {
    if (m_selectedSlot) StartRoutine(MoveItemAsync(*m_selectedSlot->Item()));
}

void UIItemContainerScreen::MoveAllItems() {
    if (m_itemContainer) Transfer().MoveAll();
    SetMode(m_mode);
}

void UIItemContainerScreen::OnCreate() {
    MenuState::OnCreate();
    m_inventory = Ref(PlayerController::GetInstance())->GetInventory();
    m_inventory->GoldValueChanged.Add(m_playerGoldText.Get(), &Text::SetNumber);
    m_playerGoldText->SetNumber(m_inventory->Gold());
    for (UIItemContainerTab* tab : m_tabs)
        tab->Clicked.Add(this, [this](UIItemContainerTab& clicked) {
            if (clicked.Content() != m_mode) SetMode(clicked.Content());
        });
    CreateSlots();
}

void UIItemContainerScreen::OnEnter() {
    MenuState::OnEnter();
    SetMode(m_mode);
    TradeWindowParts::SetHUDActive(false);
    TimeManager::Pause();
}

void UIItemContainerScreen::CreateSlots() {
    m_slots =
        TradeWindowParts::MakeSlots<UIItemContainerSlot>(*m_itemSlotTemplate, m_itemSlotRoot, m_numberOfSlots, this,
                                                         [this](UIItemContainerSlot& clicked) { Select(&clicked); });
}

void UIItemContainerScreen::SetMode(ItemContainerMode mode) {
    m_mode = mode;
    m_transactionButton->GetComponentInChildren<Text>()->SetText(EnumName(mode));
    m_moveAllButton->GetComponentInChildren<Text>()->SetText(fmt::format("{0} All", EnumName(mode)));
    for (UIItemContainerTab* tab : m_tabs) tab->OnContentChanged(mode);
    TurnTo(0);
}

void UIItemContainerScreen::TurnTo(int view) {
    if (!m_views.Has(view)) return;
    m_views.view = view;
    Select(nullptr);
    UpdateSlots();
}

void UIItemContainerScreen::UpdateSlots() {
    const std::vector<ListedItem> items = m_itemContainer ? Transfer().List() : std::vector<ListedItem>();
    std::size_t next = m_views.Fit(items.size(), m_numberOfSlots);
    m_pageText->SetText(m_views.Caption());
    for (UIItemContainerSlot* slot : m_slots) {
        if (next < items.size())
            slot->Show(items[next++], m_inventory->DoubleGold());
        else
            slot->Hide();
    }
}

void UIItemContainerScreen::Select(UIItemContainerSlot* slot) {
    if (m_selectedSlot) m_selectedSlot->OnDeselected();
    m_selectedSlot = slot;
    m_transactionButton->SetInteractable(slot != nullptr);
    if (!slot) return m_details->Hide();

    slot->OnSelected();
    m_details->Show(slot->Item()->stack.itemType, slot->Item()->stack.id);
}

Routine UIItemContainerScreen::MoveItemAsync(ListedItem item) {
    if (!Transfer().MayMove(item))
        co_return ShowMessage(
            "The item you are trying to store is a quest item and can't be removed from the inventory.");

    const int available = item.stack.itemType == ItemType::Usable ? item.stack.stackSize : 1;
    int quantity = 1;
    if (available > 1) {
        const auto answer = m_quantityPopup->Open(1, available);
        if (!answer) co_return;
        co_await answer;
        quantity = std::min(answer->Quantity(), available);
    }

    const int rest = Transfer().Move(item, quantity);
    if (quantity - rest >= available) Select(nullptr);
    UpdateSlots();
    if (rest < quantity && m_mode == ItemContainerMode::Take) Audio::Play(m_transactionSoundGroup);
    if (rest > 0) ShowMessage(NoSpaceMessage(m_mode, item.stack.itemType, quantity));
}

void UIItemContainerScreen::ShowMessage(std::string_view message) {
    m_dialogBox->Open(message, UIDialogBox::ButtonLayout::OK);
}

}
