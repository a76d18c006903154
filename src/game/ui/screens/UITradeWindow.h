#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/items/Inventory.h"
#include "game/core/time/TimeManager.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/framework/MenuState.h"
#include "game/ui/framework/UIDialogBox.h"
#include "game/ui/framework/UITab.h"
#include "game/ui/screens/TradeWindowParts.h"
#include "game/ui/screens/UIItemDetails.h"

namespace Velmorian {

/// A tab of a trade window. Takes no press while a popup has the focus.
template <class Self, class Mode>
class UITradeTab : public UITabOf<Self, Mode> {
    bool AcceptsPress() const override { return CanvasGroup::AllowsInteraction(this->Owner()); }
};

/// What the windows of chests, bags and shops share: a list of the items on one side, shown a set of slots at a
/// time, with tabs for its modes, a selected item's details, a button for the mode's deal and the hero's gold. The
/// window is made from a template for each use; while open it pauses the game and hides the HUD, and closing it
/// destroys its parent, the copy of the template.
template <class Slot, class Tab, class Mode>
class UITradeWindow : public MenuState {
public:
    static void Describe(Type<UITradeWindow>& type) {
        type.template Base<MenuState>();
        type.Field("dialogBox", &UITradeWindow::m_dialogBox);
        type.Field("playerGoldText", &UITradeWindow::m_playerGoldText);
        type.Field("pageText", &UITradeWindow::m_pageText);
        type.Field("details", &UITradeWindow::m_details);
        type.Field("transactionButton", &UITradeWindow::m_transactionButton);
        type.Field("itemSlotTemplate", &UITradeWindow::m_itemSlotTemplate);
        type.Field("itemSlotRoot", &UITradeWindow::m_itemSlotRoot);
        type.Field("numberOfSlots", &UITradeWindow::m_numberOfSlots);
        type.Field("transactionSoundGroup", &UITradeWindow::m_transactionSoundGroup);
        type.Field("tabs", &UITradeWindow::m_tabs);
        type.Message("ShowNextItems", &UITradeWindow::ShowNextItems);
        type.Message("ShowPreviousItems", &UITradeWindow::ShowPreviousItems);
    }

    void ShowNextItems() { TurnTo(m_views.view + 1); }
    void ShowPreviousItems() { TurnTo(m_views.view - 1); }

protected:
    void OnCreate() override {
        MenuState::OnCreate();
        m_inventory = Ref(PlayerController::GetInstance())->GetInventory();
        m_inventory->GoldValueChanged.Add(m_playerGoldText.Get(), &Text::SetNumber);
        m_playerGoldText->SetNumber(m_inventory->Gold());
        for (Tab* tab : m_tabs)
            tab->Clicked.Add(this, [this](Tab& clicked) {
                if (clicked.Content() != m_mode) SetMode(clicked.Content());
            });
        m_slots = TradeWindowParts::MakeSlots<Slot>(*m_itemSlotTemplate, m_itemSlotRoot, m_numberOfSlots, this,
                                                    [this](Slot& clicked) { Select(&clicked); });
    }

    /// The last step of entering: the HUD goes and the game stops.
    void HoldThePlay() {
        TradeWindowParts::SetHUDActive(false);
        TimeManager::Pause();
    }

    /// Gives the play back and destroys the copy. False when the window was closed already.
    bool CloseWindow() {
        if (std::exchange(m_isClosed, true)) return false;
        TimeManager::UnPause();
        TradeWindowParts::SetHUDActive(true);
        Destroy(Owner().Parent());
        return true;
    }

    void SetMode(Mode mode) {
        m_mode = mode;
        m_transactionButton->template GetComponentInChildren<Text>()->SetText(EnumName(mode));
        OnModeChanged();
        for (Tab* tab : m_tabs) tab->OnContentChanged(mode);
        TurnTo(0);
    }
    virtual void OnModeChanged() {}

    void TurnTo(int view) {
        if (!m_views.Has(view)) return;
        m_views.view = view;
        Select(nullptr);
        UpdateSlots();
    }

    /// Lists the items again, in the same view or else the last that is left.
    virtual void UpdateSlots() = 0;

    void Select(Slot* slot) {
        if (m_selectedSlot) m_selectedSlot->OnDeselected();
        m_selectedSlot = slot;
        m_transactionButton->SetInteractable(slot != nullptr);
        if (!slot) return m_details->Hide();

        slot->OnSelected();
        m_details->Show(slot->Item()->stack.itemType, slot->Item()->stack.id);
    }

    void ShowMessage(std::string_view message) { m_dialogBox->Open(message, UIDialogBox::ButtonLayout::OK); }
    bool IsClosed() const { return m_isClosed; }

    Ref<UIDialogBox> m_dialogBox;
    Ref<Text> m_playerGoldText;
    Ref<Text> m_pageText;
    Ref<UIItemDetails> m_details;
    Ref<Button> m_transactionButton;
    Ref<GameObject> m_itemSlotTemplate;
    Ref<GameObject> m_itemSlotRoot;
    int m_numberOfSlots = 2;
    Name m_transactionSoundGroup;
    std::vector<Ref<Tab>> m_tabs;

    Ref<Inventory> m_inventory;
    Mode m_mode{};
    std::vector<Ref<Slot>> m_slots;
    Ref<Slot> m_selectedSlot;
    TradeWindowParts::ListViews m_views;

private:
    bool m_isClosed = false;
};

}
