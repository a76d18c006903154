#pragma once

#include "game/Common.h"

namespace Velmorian {

class UIItemShopScreen;

/// Opens the ItemShop beside it at the end of a conversation in which trade was agreed.
/// The conversation sends it "OnConversationStart", "OpenShop" and "OnConversationEnd".
class Merchant final : public Component {
public:
    static void Describe(Type<Merchant>& type);

    /// Agrees to trade. Ignored while this merchant's shop is open.
    void OpenShop() { m_openShopAtConversationEnd |= !m_shopWindow; }

private:
    void OnConversationStart() { m_openShopAtConversationEnd = false; }
    void OnConversationEnd();
    void HandleShopWindowClosed() { m_shopWindow = nullptr; }

    Ref<GameObject> m_shopUITemplate;

    Ref<UIItemShopScreen> m_shopWindow;
    bool m_openShopAtConversationEnd = false;
};

}
