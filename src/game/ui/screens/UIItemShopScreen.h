#pragma once

#include "game/ui/screens/ItemTransfer.h"
#include "game/ui/screens/UIItemShopSlot.h"
#include "game/ui/screens/UITradeWindow.h"

namespace Velmorian {

class ItemShop;

enum class UIItemShopMode { Buy, Sell };

class UIItemShopTab final : public UITradeTab<UIItemShopTab, UIItemShopMode> {};

/// The merchant's window: the stock to buy from, or the bag to sell from, one unit at a time for its price in gold.
class UIItemShopScreen final : public UITradeWindow<UIItemShopSlot, UIItemShopTab, UIItemShopMode> {
public:
    static void Describe(Type<UIItemShopScreen>& type);

    Event<UIItemShopScreen&> Closed;

    /// Only the first shop counts; with none, no stock is shown.
    void SetItemShop(ItemShop* shop);
    const ItemShop* BoundShop() const { return m_itemShop; }
    void Close();

    void MakeTransaction();
    void ShowGoldExchangeScreen() { m_onShowGoldExchangeScreen(); }

private:
    void OnEnter() override;
    void OnExit() override;
    void UpdateSlots() override;

    void BuySelectedItem();
    void SellSelectedItem();
    void SavePendingTrade();

    Ref<GameObject> m_goldExchangeButton;
    WiredEvent<> m_onShowGoldExchangeScreen;
    Ref<ItemShop> m_itemShop;
};

}
