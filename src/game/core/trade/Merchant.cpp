/*
 * Creates the shop window once a conversation has ended with trade agreed, gives it the ItemShop
 * of the same object and listens for its closing.
 */
#include "game/core/trade/Merchant.h"

#include "game/core/trade/ItemShop.h"
#include "game/ui/screens/UIItemShopScreen.h"

namespace Velmorian {

void Merchant::Describe(Type<Merchant>& type) {
    type.Field("shopUITemplate", &Merchant::m_shopUITemplate);
    type.Message("OnConversationStart", &Merchant::OnConversationStart);
    type.Message("OpenShop", &Merchant::OpenShop);
    type.Message("OnConversationEnd", &Merchant::OnConversationEnd);
}

void Merchant::OnConversationEnd() {
    // An open window blocks a second one until HandleShopWindowClosed clears m_shopWindow.
    if (!m_openShopAtConversationEnd || m_shopWindow || !m_shopUITemplate) return;
    m_shopWindow = Instantiate(*m_shopUITemplate).GetComponentInChildren<UIItemShopScreen>();
    m_shopWindow->SetItemShop(GetComponent<ItemShop>());
    m_shopWindow->Closed.Add(this, &Merchant::HandleShopWindowClosed);
}

}
