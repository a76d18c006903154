/*
 * Lists either the shop's stock or the player's bag in a row of slot widgets and moves one unit at
 * a time between the two for gold. UpdateSlots copies each listed item into a slot with its price,
 * and MakeTransaction later reads both back from the selected slot, so what is charged is what the
 * slot shows. A shop must be bound through SetItemShop before anything is listed. A trade that
 * used up a stack rebuilds the list, while one that only shrank it updates the slot alone. Saving
 * waits until the window closes or is left.
 */
#include "game/ui/screens/UIItemShopScreen.h"

#include "engine/audio/Audio.h"
#include "game/core/items/EquipableItem.h"
#include "game/core/items/ItemDatabase.h"
#include "game/core/items/UsableItem.h"
#include "game/core/trade/CurrencyService.h"
#include "game/core/trade/ItemShop.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {
namespace {

// Each refusal is shown on a path that returns before any gold moves.
constexpr const char* NOT_ENOUGH_GOLD = "You don't have enough gold to buy this item.";
constexpr const char* NO_ROOM_IN_INVENTORY = "You don't have enough free space in the inventory to buy this item.";
constexpr const char* NO_ROOM_IN_SHOP = "The shop doesn't have enough free space for you to sell this item.";
constexpr const char* QUEST_ITEM = "The item you are trying to sell is a quest item and can't be sold.";

}

void UIItemShopScreen::Describe(Type<UIItemShopScreen>& type) {
    type.Base<UITradeWindow>();
    type.Field("goldExchangeButton", &UIItemShopScreen::m_goldExchangeButton);
    type.Field("onShowGoldExchangeScreen", &UIItemShopScreen::m_onShowGoldExchangeScreen);
    type.Message("Close", &UIItemShopScreen::Close);
    type.Message("MakeTransaction", &UIItemShopScreen::MakeTransaction);
    type.Message("ShowGoldExchangeScreen", &UIItemShopScreen::ShowGoldExchangeScreen);
}

// SetMode is called here and in OnEnter, so binding the shop and opening the window may come in
// either order. A null shop or a second one changes nothing.
void UIItemShopScreen::SetItemShop(ItemShop* shop) {
    if (m_itemShop || !shop) return;
    m_itemShop = shop;
    SetMode(m_mode);
}

void UIItemShopScreen::Close() {
    // Whichever control closed it, a trade that wants saving is saved.
    if (!IsClosed()) SavePendingTrade();
    if (CloseWindow()) Closed(*this);
}

// An empty selection, or a selected slot that has been hidden since, makes this do nothing, so
// both trades below may dereference the slot and its item.
void UIItemShopScreen::MakeTransaction() {
    if (!m_selectedSlot || !m_selectedSlot->Item()) return;
    if (m_mode == UIItemShopMode::Sell)
        SellSelectedItem();
    else
        BuySelectedItem();
}

void UIItemShopScreen::OnEnter() {
    UITradeWindow::OnEnter();
    // Hidden first, so that no slot shows an old item when no shop is bound yet.
    for (UIItemShopSlot* slot : m_slots) slot->Hide();
    if (m_itemShop) SetMode(m_mode);
    if (m_goldExchangeButton) m_goldExchangeButton->SetActive(CurrencyService::IsAvailable());
    HoldThePlay();
}

void UIItemShopScreen::OnExit() {
    UITradeWindow::OnExit();
    SavePendingTrade();
}

// Called from both Close and OnExit. Whichever comes first clears the flag, so the other does not
// save again unless the flag has been set anew.
void UIItemShopScreen::SavePendingTrade() {
    if (!SaveSystem::IsAutoSaveRequired()) return;
    SaveSystem::SetAutoSaveRequired(false);
    SaveSystem::AutoSave();
}

// Without a shop the list stays empty and every slot is hidden, which is why the price lines below
// can use the shop unchecked.
void UIItemShopScreen::UpdateSlots() {
    std::vector<ListedItem> items;
    if (m_itemShop)
        items = m_mode == UIItemShopMode::Buy ? ListStore(m_itemShop->Pages()) : ListInventory(*m_inventory);
    // The index of the first item to show. With 10 items, 8 slots and a start at 8, the first two
    // slots take items 8 and 9 and the other six are hidden.
    std::size_t next = m_views.Fit(items.size(), m_numberOfSlots);
    m_pageText->SetText(m_views.Caption());
    for (UIItemShopSlot* slot : m_slots) {
        if (next >= items.size()) {
            slot->Hide();
            continue;
        }
        const ListedItem& item = items[next++];
        slot->Show(item);
        // The lookup gives null for an unknown id, so the list must hold only ids that the
        // catalogue knows.
        const ItemDefinition& definition = *FindItemDefinition(item.stack.itemType, item.stack.id);
        slot->SetItemPrice(m_mode == UIItemShopMode::Buy ? m_itemShop->BuyPrice(definition)
                                                         : m_itemShop->SellPrice(definition),
                           ItemPriceType::Gold);
    }
}

void UIItemShopScreen::BuySelectedItem() {
    UIItemShopSlot& slot = *m_selectedSlot;
    // A copy, because hiding, refilling or resizing the slot changes the item it holds while the
    // page and index are still needed.
    const ListedItem item = *slot.Item();
    const int price = slot.ContentPrice();
    // The gold comes before any question of room.
    if (m_inventory->Gold() < price) return ShowMessage(NOT_ENOUGH_GOLD);

    const auto [page, index] = item.index;
    // The item is added before the gold is taken, so a full inventory costs nothing.
    if (item.stack.itemType == ItemType::Equipable) {
        if (!m_inventory->AddEquipableItem(item.stack.id)) return ShowMessage(NO_ROOM_IN_INVENTORY);
        m_inventory->RemoveGold(price);
        // Deselected before the refill, since the same widget may then hold the next item in the
        // list.
        Select(nullptr);
        m_itemShop->DestroyItem(ItemType::Equipable, page, index);
        UpdateSlots();
    } else {
        // One unit is asked for, and a result other than 0 means it found no room.
        if (m_inventory->AddUsableItem(item.stack.id, 1) != 0) return ShowMessage(NO_ROOM_IN_INVENTORY);
        if (item.stack.stackSize < 2) {
            m_inventory->RemoveGold(price);
            Select(nullptr);
            m_itemShop->DestroyItem(ItemType::Usable, page, index);
            UpdateSlots();
        } else {
            // From a stack of 3 the shop keeps 2 and the slot shows "x2". The list keeps its
            // order, so no refill is needed and the selection stays for another purchase.
            m_itemShop->ChangeUsableItemStackSize(item.stack.stackSize - 1, page, index);
            m_inventory->RemoveGold(price);
            slot.SetStackSize(item.stack.stackSize - 1);
        }
    }
    Audio::Play(m_transactionSoundGroup);
}

void UIItemShopScreen::SellSelectedItem() {
    UIItemShopSlot& slot = *m_selectedSlot;
    const ListedItem item = *slot.Item();
    const int price = slot.ContentPrice();
    const auto [page, index] = item.index;

    if (item.stack.itemType == ItemType::Equipable) {
        // The shop must take the item before the player is paid and the bag is emptied, so a full
        // shop leaves both as they were.
        if (!m_itemShop->AddEquipableItem(*ItemDatabase::GetEquipable(item.stack.id)))
            return ShowMessage(NO_ROOM_IN_SHOP);
        m_inventory->AddGold(price);
        Select(nullptr);
        m_inventory->DestroyInventoryItemInSlot(ItemType::Equipable, page, index);
        return UpdateSlots();
    }

    const UsableItem& usable = *ItemDatabase::GetUsable(item.stack.id);
    // Asked before the shop is offered the item, or the shop would gain a unit that never leaves
    // the bag.
    if (!usable.CanBeSold()) return ShowMessage(QUEST_ITEM);
    if (!m_itemShop->AddUsableItem(usable)) return ShowMessage(NO_ROOM_IN_SHOP);
    // The inventory doubles the gold while the hero's double-gold effect lasts.
    if (item.stack.stackSize < 2) {
        m_inventory->AddGold(price);
        Select(nullptr);
        m_inventory->DestroyInventoryItemInSlot(ItemType::Usable, page, index);
        UpdateSlots();
    } else {
        m_inventory->ChangeUsableItemStackSize(item.stack.stackSize - 1, page, index);
        m_inventory->AddGold(price);
        slot.SetStackSize(item.stack.stackSize - 1);
    }
}

}
