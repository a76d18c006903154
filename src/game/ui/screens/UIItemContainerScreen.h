#pragma once

#include "game/core/items/ItemStack.h"
#include "game/ui/framework/MenuState.h"

namespace Velmorian {

class ItemContainer;

/// The window of a chest or a loot bag, made from a template for each use. It opens by itself, pauses the game and
/// hides the HUD; closing it destroys the copy of the template.
class UIItemContainerScreen final : public MenuState {
public:
    static void Describe(Type<UIItemContainerScreen>& type);

    Event<UIItemContainerScreen&> Closed;

    /// Only the first container counts.
    void SetItemContainer(ItemContainer* container);
    void Close();
};

}
