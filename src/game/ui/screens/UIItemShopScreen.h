#pragma once

#include "game/ui/framework/MenuState.h"
#include "game/ui/framework/UITab.h"
#include "game/ui/screens/ItemTransfer.h"
#include "game/ui/screens/TradeWindowParts.h"

namespace Engine {
class Button;
}

namespace Velmorian {

class ItemShop;
class UIDialogBox;
class UIItemDetails;
class UIItemShopSlot;

enum class UIItemShopMode { Buy, Sell };

/// Takes no press while a popup has the focus.
class UIItemShopTab final : public UITabOf<UIItemShopTab, UIItemShopMode> {
    bool AcceptsPress() const override;
};

/// The merchant's window, made from a template for each use: the stock to buy from, or the bag to sell from, one unit
/// at a time for its price in gold. It pauses the game and hides the HUD; closing it destroys its parent, the copy.
class UIItemShopScreen final : public MenuState {
public:
    static void Describe(Type<UIItemShopScreen>& type);

    Event<UIItemShopScreen&> Closed;

    /// Only the first shop counts; with none, no stock is shown.
    void SetItemShop(ItemShop* shop);
    const ItemShop* BoundShop() const { return m_itemShop; }
    void Close();

    void ShowNextItems() { TurnTo(m_views.view + 1); }
    void ShowPreviousItems() { TurnTo(m_views.view - 1); }
    void MakeTransaction();
    void ShowGoldExchangeScreen() { m_onShowGoldExchangeScreen(); }

private:
    void OnCreate() override;
    void OnEnter() override;
    void OnExit() override;

    void CreateSlots();
    void SetMode(UIItemShopMode mode);
    void TurnTo(int view);
    void UpdateSlots();
    void Select(UIItemShopSlot* slot);
    void BuySelectedItem();
    void SellSelectedItem();
    void SavePendingTrade();
    void ShowMessage(std::string_view message);

    Ref<UIDialogBox> m_dialogBox;
    Ref<Text> m_playerGoldText;
    Ref<Text> m_pageText;
    Ref<UIItemDetails> m_details;
    Ref<Button> m_transactionButton;
    Ref<GameObject> m_goldExchangeButton;
    Ref<GameObject> m_itemSlotTemplate;
    Ref<GameObject> m_itemSlotRoot;
    int m_numberOfSlots = 2;
    Name m_transactionSoundGroup;
    std::vector<Ref<UIItemShopTab>> m_tabs;
    WiredEvent<> m_onShowGoldExchangeScreen;

    Ref<Inventory> m_inventory;
    Ref<ItemShop> m_itemShop;
    UIItemShopMode m_mode = UIItemShopMode::Buy;
    std::vector<Ref<UIItemShopSlot>> m_slots;
    Ref<UIItemShopSlot> m_selectedSlot;
    TradeWindowParts::ListViews m_views;
    bool m_isClosed = false;
};

}
