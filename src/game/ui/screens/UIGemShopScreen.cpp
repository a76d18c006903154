/*
 * Sells the items of the player's gem shop page by page, for gold or gems, and exchanges gems for
 * gold on a second screen. OpenShop checks that trading is possible and refreshes the pool,
 * OnEnter shows the first page, a click on a slot selects its entry, and MakeTransaction buys one
 * piece and redraws. Slots keep the shop's entry rather than its stack, so stacks are read from
 * the shop again when needed. Purchases and exchanges only mark that a save is required; leaving
 * the shop carries it out, while both screens upload the cloud values on exit.
 */
#include "game/ui/screens/UIGemShopScreen.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/items/Inventory.h"
#include "game/core/items/ItemDatabase.h"
#include "game/core/trade/CurrencyService.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/framework/MenuStateMachine.h"
#include "game/ui/framework/UIDialogBox.h"
#include "game/ui/screens/UIItemDetails.h"
#include "game/world/cloud/GooglePlayService.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {
namespace {

using Layout = UIDialogBox::ButtonLayout;

// Null when the database has no such item; the callers here then hide the slot, skip the entry or
// drop the purchase.
const ItemDefinition* DefinitionOf(const ItemStack& stack) {
    return FindItemDefinition(stack.itemType, stack.id);
}

bool IsPricedInGems(const ItemDefinition& item) {
    return item.onlinePriceType == ItemPriceType::Gems;
}

// An item not marked as priced in gems is charged in gold. The price is for one piece, not for the
// stack.
int PriceOf(const ItemDefinition& item) {
    return IsPricedInGems(item) ? item.gemPrice : item.goldPrice;
}

void UploadCloudValues() {
    if (ICloudStorage* store = SaveSystem::CloudStorage()) store->Save();
}

}

void UIGemShopSlot::Describe(Type<UIGemShopSlot>& type) {
    type.Field("root", &UIGemShopSlot::m_root);
    type.Field("selectedOverlay", &UIGemShopSlot::m_selectedOverlay);
    type.Field("itemIcon", &UIGemShopSlot::m_itemIcon);
    type.Field("goldPriceIcon", &UIGemShopSlot::m_goldPriceIcon);
    type.Field("gemsPriceIcon", &UIGemShopSlot::m_gemsPriceIcon);
    type.Field("itemPrice", &UIGemShopSlot::m_itemPrice);
    type.Field("itemStackSize", &UIGemShopSlot::m_itemStackSize);
}

// An entry without a definition leaves the slot hidden and empty. The count, such as "x5", appears
// only for usable items.
void UIGemShopSlot::Show(GemShop::Item entry, const ItemStack& stack) {
    const ItemDefinition* item = DefinitionOf(stack);
    if (!item) return Hide();
    m_entry = entry;
    m_root->SetActive(true);
    m_itemIcon->SetSprite(item->inventoryIcon);
    m_goldPriceIcon->SetActive(!IsPricedInGems(*item));
    m_gemsPriceIcon->SetActive(IsPricedInGems(*item));
    m_itemPrice->SetText(fmt::format("{}", PriceOf(*item)));
    const bool counted = stack.itemType == ItemType::Usable && stack.stackSize > 0;
    m_itemStackSize->Owner().SetActive(counted);
    if (counted) m_itemStackSize->SetText(fmt::format("x{}", stack.stackSize));
}

// Dropping the entry also stops the slot from reporting clicks, and the overlay is cleared so that
// the next item shown here does not look selected.
void UIGemShopSlot::Hide() {
    m_entry.reset();
    m_root->SetActive(false);
    SetSelected(false);
}

void UIGemShopSlot::SetSelected(bool selected) {
    m_selectedOverlay->SetActive(selected);
}

void UIGemShopSlot::OnPointerDown(const Pointer&) {
    if (m_entry) Clicked(*this);
}

void UIGemShopScreen::Describe(Type<UIGemShopScreen>& type) {
    type.Base<PausingMenuState>();
    type.Field("dialogBox", &UIGemShopScreen::m_dialogBox);
    type.Field("playerGoldText", &UIGemShopScreen::m_playerGoldText);
    type.Field("playerGemsText", &UIGemShopScreen::m_playerGemsText);
    type.Field("pageText", &UIGemShopScreen::m_pageText);
    type.Field("details", &UIGemShopScreen::m_details);
    type.Field("goldExchangeButton", &UIGemShopScreen::m_goldExchangeButton);
    type.Field("transactionButton", &UIGemShopScreen::m_transactionButton);
    type.Field("itemSlotTemplate", &UIGemShopScreen::m_itemSlotTemplate);
    type.Field("itemSlotRoot", &UIGemShopScreen::m_itemSlotRoot);
    type.Field("numberOfSlots", &UIGemShopScreen::m_numberOfSlots);
    type.Field("transactionSoundGroup", &UIGemShopScreen::m_transactionSoundGroup);
    type.Field("onShowGoldExchangeScreen", &UIGemShopScreen::m_onShowGoldExchangeScreen);
    type.Message("OpenShop", &UIGemShopScreen::OpenShop);
    type.Message("Close", &UIGemShopScreen::Close);
    type.Message("ShowNextItems", &UIGemShopScreen::ShowNextItems);
    type.Message("ShowPreviousItems", &UIGemShopScreen::ShowPreviousItems);
    type.Message("MakeTransaction", &UIGemShopScreen::MakeTransaction);
    type.Message("ShowGoldExchangeScreen", &UIGemShopScreen::ShowGoldExchangeScreen);
}

void UIGemShopScreen::OnCreate() {
    PausingMenuState::OnCreate();
    m_itemSlotTemplate->SetActive(true);
    // At least two slots are made even if the field says 0 or less. ShowPage divides by the number
    // of slots, so there must never be none.
    for (int i = 0; i < std::max(m_numberOfSlots, 2); ++i) {
        GameObject& copy = Instantiate(*m_itemSlotTemplate);
        copy.SetParent(m_itemSlotRoot, Keep::LocalPose);
        copy.SetAsLastSibling();
        UIGemShopSlot& slot = *copy.GetComponent<UIGemShopSlot>();
        slot.Clicked.Add(this, [this](UIGemShopSlot& clicked) { Select(&clicked); });
        // Slots start out hidden and empty until ShowPage fills them.
        slot.Hide();
        m_slots.emplace_back(&slot);
    }
    m_itemSlotTemplate->SetActive(false);
    m_transactionButton->SetInteractable(false);
}

// The currency service and the inventory may be gone first; their events end with them.
void UIGemShopScreen::OnDestroy() {
    if (CurrencyService* currency = CurrencyService::Instance()) currency->GemValueChanged.RemoveAll(this);
    if (Inventory* inventory = m_inventory.Get()) inventory->GoldValueChanged.RemoveAll(this);
}

void UIGemShopScreen::OnUpdate() {
    // The same key opens and closes the shop. It closes only while this screen is on top, so a
    // dialog lying over it does not let the key through.
    if (!Input::Pressed("GemShop") || !PlayerController::Exists() ||
        !PlayerController::GetInstance()->IsFullyInitialized())
        return;
    if (m_menuStateMachine->TopState() == this)
        Close();
    else if (!IsOpen() && OverPlay())
        OpenShop();
}

bool UIGemShopScreen::Refuse(std::string_view message) {
    (void)m_dialogBox->Open(message, MenuStackFlags::HideAndDontUpdate, Layout::OK);
    return true;
}

// The checks run from the general to the particular, and the first that fails ends the attempt.
// The first two tell the player why; a missing player or shop ends it silently.
void UIGemShopScreen::OpenShop() {
    if (IsOpen()) return;
    if (!SaveSystemUtils::CanGameBeSaved()) {
        Refuse("You can't do that right now!");
        return;
    }
    if (!GooglePlayService::IsConnected()) {
        Refuse("You are not connected to the Google Play service!");
        return;
    }
    PlayerController* player = PlayerController::GetInstance();
    GemShop* shop = player ? player->GemItemShop() : nullptr;
    if (!shop) return;
    // The shop is set and its pool refreshed before opening, because the page shown on entering is
    // built from its items.
    m_itemShop = shop;
    shop->UpdateItemPool();
    Open();
}

Inventory* UIGemShopScreen::PlayerInventory() const {
    PlayerController* player = PlayerController::GetInstance();
    return player ? &player->GetInventory() : nullptr;
}

void UIGemShopScreen::OnEnter() {
    PausingMenuState::OnEnter();
    // Subscribes only when the inventory is not the one already held, so reopening the shop does
    // not add a second handler. For the gems below, the old handler is removed first to the same
    // end.
    if (Inventory* inventory = PlayerInventory(); inventory && inventory != m_inventory.Get()) {
        m_inventory = inventory;
        inventory->GoldValueChanged.Add(this, [this](int) { ShowBalances(); });
    }
    if (CurrencyService* currency = CurrencyService::Instance()) {
        currency->GemValueChanged.RemoveAll(this);
        currency->GemValueChanged.Add(this, [this](int) { ShowBalances(); });
    }
    ShowPage(0);
    ShowBalances();
    m_goldExchangeButton->Owner().SetActive(CurrencyService::IsAvailable());
}

void UIGemShopScreen::OnExit() {
    PausingMenuState::OnExit();
    UploadCloudValues();
    // Several purchases lead to a single save on leaving. The mark is cleared first, and it may
    // also come from an exchange, since that screen sets it without saving.
    if (SaveSystem::IsAutoSaveRequired()) {
        SaveSystem::SetAutoSaveRequired(false);
        SaveSystem::AutoSave();
    }
}

void UIGemShopScreen::ShowBalances() {
    if (m_inventory) m_playerGoldText->SetText(fmt::format("{}", m_inventory->Gold()));
    m_playerGemsText->SetText(fmt::format("{}", CurrencyService::Gems()));
}

// The entries that can be sold, in the shop's order. Paging counts positions in this list, not in
// the shop's own, so that skipped entries leave no gaps on a page.
std::vector<GemShop::Item> UIGemShopScreen::Listed() const {
    std::vector<GemShop::Item> listed;
    if (!m_itemShop) return listed;
    for (const GemShop::Item& entry : m_itemShop->Items()) {
        const ItemStack stack = m_itemShop->GetItemStack(entry);
        if (stack.IsEmpty()) continue;
        // The fists count as an equipable item with an id of their own, but are not offered for
        // sale.
        if (stack.itemType == ItemType::Equipable && stack.id == ItemDatabase::FistsItemID()) continue;
        if (DefinitionOf(stack)) listed.push_back(entry);
    }
    return listed;
}

// Takes the index of the page's first item and limits it to the start of the last page. With 6
// slots and 13 items that is 12; once one is sold out, 12 items remain, 11 / 6 * 6 gives 6, and
// the second page is shown. An empty list gives index 0 and the caption "1/1".
void UIGemShopScreen::ShowPage(int firstListed) {
    const std::vector<GemShop::Item> listed = Listed();
    const int perPage = static_cast<int>(m_slots.size());
    const int count = static_cast<int>(listed.size());
    // A page that was bought empty gives way to the one before.
    m_firstListed = std::clamp(firstListed, 0, std::max(0, (count - 1) / perPage * perPage));
    // The selection is dropped before the slots are refilled, as the selected one may be about to
    // show another item.
    Select(nullptr);
    for (int i = 0; i < perPage; ++i) {
        const int at = m_firstListed + i;
        if (at < count)
            m_slots[std::size_t(i)]->Show(listed[std::size_t(at)], m_itemShop->GetItemStack(listed[std::size_t(at)]));
        else
            m_slots[std::size_t(i)]->Hide();
    }
    const int pages = std::max(1, (count + perPage - 1) / perPage);
    if (m_pageText) m_pageText->SetText(fmt::format("{}/{}", m_firstListed / perPage + 1, pages));
}

void UIGemShopScreen::ShowNextItems() {
    // The list is built anew, so items sold since the page was drawn no longer count. On the last
    // page nothing happens.
    const int next = m_firstListed + static_cast<int>(m_slots.size());
    if (next < static_cast<int>(Listed().size())) ShowPage(next);
}

void UIGemShopScreen::ShowPreviousItems() {
    if (m_firstListed > 0) ShowPage(m_firstListed - static_cast<int>(m_slots.size()));
}

// Null, or a slot without an entry, clears the selection, hides the details and disables the
// purchase button. The old slot is unmarked before the new one is marked, so clicking the selected
// slot again leaves it selected.
void UIGemShopScreen::Select(UIGemShopSlot* slot) {
    if (m_selectedSlot) m_selectedSlot->SetSelected(false);
    m_selectedSlot = slot && slot->Entry() ? slot : nullptr;
    m_transactionButton->SetInteractable(m_selectedSlot != nullptr);
    if (!m_selectedSlot) return m_details->Hide();
    m_selectedSlot->SetSelected(true);
    const ItemStack stack = m_itemShop->GetItemStack(*m_selectedSlot->Entry());
    m_details->Show(stack.itemType, stack.id);
}

// Buys one piece of the selected entry. Each refusal returns before anything is paid or removed
// from the shop.
void UIGemShopScreen::MakeTransaction() {
    if (!m_selectedSlot || !m_itemShop || !m_inventory) return;
    const GemShop::Item entry = *m_selectedSlot->Entry();
    const ItemStack stack = m_itemShop->GetItemStack(entry);
    const ItemDefinition* item = DefinitionOf(stack);
    if (!item) return;
    const int price = PriceOf(*item);
    const bool inGems = IsPricedInGems(*item);
    if (!inGems && m_inventory->Gold() < price) {
        (void)m_dialogBox->Open("You don't have enough gold to buy this item.", Layout::OK);
        return;
    }
    if (inGems && CurrencyService::Gems() < price) {
        (void)m_dialogBox->Open("You don't have enough gems to buy this item.", Layout::OK);
        return;
    }
    // The item goes in before the price is taken, so that a full bag never costs anything.
    const bool added = stack.itemType == ItemType::Equipable ? m_inventory->AddEquipableItem(stack.id)
                                                             : m_inventory->AddUsableItem(stack.id, 1) == 0;
    // For a usable item, a result of 0 from the inventory counts as success.
    if (!added) {
        (void)m_dialogBox->Open("You don't have enough free space in the inventory to buy this item.", Layout::OK);
        return;
    }
    if (inGems)
        CurrencyService::SetGems(CurrencyService::Gems() - price);
    else
        m_inventory->RemoveGold(price);
    SaveSystem::SetAutoSaveRequired(true);
    // A stack of 5 becomes 4 and its slot stays selected, so the next press buys another. The last
    // piece, or any equipable item, removes the entry; the page is then rebuilt and the player has
    // to select again.
    if (stack.itemType == ItemType::Usable && stack.stackSize > 1) {
        m_itemShop->ChangeUsableItemStackSize(stack.stackSize - 1, entry.tier, entry.index);
        m_selectedSlot->Show(entry, m_itemShop->GetItemStack(entry));
    } else {
        m_itemShop->DestroyItem(entry.tier, entry.index);
        ShowPage(m_firstListed);
    }
    Audio::Play(m_transactionSoundGroup);
}

void UIGoldExchangeScreen::Describe(Type<UIGoldExchangeScreen>& type) {
    type.Base<MenuState>();
    type.Field("dialogBox", &UIGoldExchangeScreen::m_dialogBox);
    type.Field("goldLabel", &UIGoldExchangeScreen::m_goldLabel);
    type.Field("gemsLabel", &UIGoldExchangeScreen::m_gemsLabel);
    type.Field("exchangeButtons", &UIGoldExchangeScreen::m_exchangeButtons);
    type.Field("exchangeAmounts", &UIGoldExchangeScreen::m_exchangeAmounts);
    type.Field("onGoBack", &UIGoldExchangeScreen::m_onGoBack);
    type.Message("GoBack", &UIGoldExchangeScreen::GoBack);
}

void UIGoldExchangeScreen::OnCreate() {
    MenuState::OnCreate();
    // Buttons and amounts are paired by position, up to the end of the shorter list: with three
    // buttons and two amounts, the third button gets no action. Each handler keeps its own copy of
    // the amount.
    for (std::size_t i = 0; i < m_exchangeButtons.size() && i < m_exchangeAmounts.size(); ++i)
        m_exchangeButtons[i]->Clicked.Add(this, [this, gems = m_exchangeAmounts[i]] { ExchangeGems(gems); });
}

void UIGoldExchangeScreen::OnEnter() {
    MenuState::OnEnter();
    // This screen does not listen for balance changes, so it redraws the labels on entering and
    // after each exchange.
    ShowBalances();
}

void UIGoldExchangeScreen::OnExit() {
    MenuState::OnExit();
    UploadCloudValues();
}

void UIGoldExchangeScreen::ShowBalances() {
    PlayerController* player = PlayerController::GetInstance();
    m_goldLabel->SetText(fmt::format("{}", player ? player->GetInventory().Gold() : 0));
    m_gemsLabel->SetText(fmt::format("{}", CurrencyService::Gems()));
}

void UIGoldExchangeScreen::ExchangeGems(int gems) {
    PlayerController* player = PlayerController::GetInstance();
    const int owned = CurrencyService::Gems();
    // A missing player, an amount below 1 and too few gems all end in the same message. Exchanging
    // exactly what is owned is allowed.
    if (!player || gems <= 0 || owned < gems) {
        (void)m_dialogBox->Open("You don't have enough gems to exchange for gold!", Layout::OK);
        return;
    }
    player->GetInventory().AddGold(CurrencyService::ExchangeGemsToGold(gems));
    // Counts from the balance read at the start: 120 owned and 50 exchanged leave 70.
    CurrencyService::SetGems(owned - gems);
    SaveSystem::SetAutoSaveRequired(true);
    ShowBalances();
}

}
