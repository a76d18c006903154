#pragma once

#include "engine/ui/PointerHandlers.h"
#include "game/core/items/ItemStack.h"
#include "game/core/trade/GemShop.h"
#include "game/ui/framework/PausingMenuState.h"

namespace Engine {
class Button;
class Image;
class Text;
}

namespace Velmorian {

class Inventory;
class UIDialogBox;
class UIItemDetails;

/// One offer of the gem shop's page: the item, its price in gold or gems, and how many are left.
class UIGemShopSlot final : public Component, public IPressHandler {
public:
    static void Describe(Type<UIGemShopSlot>& type);

    Event<UIGemShopSlot&> Clicked;

    /// None while hidden.
    const std::optional<GemShop::Item>& Entry() const { return m_entry; }
    void Show(GemShop::Item entry, const ItemStack& stack);
    void Hide();
    void SetSelected(bool selected);

    void OnPointerDown(const Pointer& pointer) override;

private:
    void OnCreate() override { Hide(); }

    Ref<GameObject> m_root;
    Ref<GameObject> m_selectedOverlay;
    Ref<Image> m_itemIcon;
    Ref<GameObject> m_goldPriceIcon;
    Ref<GameObject> m_gemsPriceIcon;
    Ref<Text> m_itemPrice;
    Ref<Text> m_itemStackSize;

    std::optional<GemShop::Item> m_entry;
};

/// The shop that travels with the player, paid in gold or in gems. It opens only while signed in, since gems live in
/// the account, and only where the game could be saved; a purchase saves the game when the shop closes.
class UIGemShopScreen final : public PausingMenuState {
public:
    static void Describe(Type<UIGemShopScreen>& type);

    /// Refuses with a message where the game cannot be saved or while signed out.
    void OpenShop();
    void ShowNextItems();
    void ShowPreviousItems();
    void MakeTransaction();
    void ShowGoldExchangeScreen() { m_onShowGoldExchangeScreen(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnEnter() override;
    void OnExit() override;

    Inventory* PlayerInventory() const;
    /// The entries of the shop's offer that still hold an item, in the offer's order.
    std::vector<GemShop::Item> Listed() const;
    void ShowPage(int firstListed);
    void Select(UIGemShopSlot* slot);
    void ShowBalances();
    bool Refuse(std::string_view message);

    Ref<UIDialogBox> m_dialogBox;
    Ref<Text> m_playerGoldText;
    Ref<Text> m_playerGemsText;
    Ref<Text> m_pageText;
    Ref<UIItemDetails> m_details;
    Ref<Button> m_goldExchangeButton;
    Ref<Button> m_transactionButton;
    Ref<GameObject> m_itemSlotTemplate;
    Ref<GameObject> m_itemSlotRoot;
    int m_numberOfSlots = 10;
    Name m_transactionSoundGroup;
    WiredEvent<> m_onShowGoldExchangeScreen;

    std::vector<Ref<UIGemShopSlot>> m_slots;
    Ref<UIGemShopSlot> m_selectedSlot;
    int m_firstListed = 0;
    Ref<GemShop> m_itemShop;
    Ref<Inventory> m_inventory;
};

/// Turns gems into gold at the currency service's rate, by a few fixed amounts.
class UIGoldExchangeScreen final : public MenuState {
public:
    static void Describe(Type<UIGoldExchangeScreen>& type);

    void ExchangeGems(int gems);
    void GoBack() { m_onGoBack(); }

private:
    void OnCreate() override;
    void OnEnter() override;
    void OnExit() override;
    void ShowBalances();

    Ref<UIDialogBox> m_dialogBox;
    Ref<Text> m_goldLabel;
    Ref<Text> m_gemsLabel;
    std::vector<Ref<Button>> m_exchangeButtons;
    std::vector<int> m_exchangeAmounts;  ///< Gems, one for each button.
    WiredEvent<> m_onGoBack;
};

}
