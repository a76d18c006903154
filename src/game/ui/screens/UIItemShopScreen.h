#pragma once

#include "game/ui/framework/MenuState.h"

namespace Velmorian {

class ItemShop;

/// What a merchant asks of the window in which the player trades. One is made from a template for each use.
class UIItemShopScreen : public MenuState {
public:
    Event<UIItemShopScreen&> Closed;

    /// Only the first shop counts; with none, no stock is shown.
    virtual void SetItemShop(ItemShop* shop) = 0;
};

}
