#pragma once

#include <optional>

#include "engine/ui/PointerHandlers.h"
#include "game/core/items/ItemPage.h"

namespace Engine {
class Image;
class Text;
}

namespace Velmorian {

/// A stack in a trade window's list, and where it lies in its store.
struct ListedItem {
    ItemStack stack;
    SlotIndex index;
};

/// One place in the list of a container's window. It answers as soon as a pointer goes down on it.
class UIItemContainerSlot final : public Component, public IPressHandler {
public:
    static void Describe(Type<UIItemContainerSlot>& type);

    Event<UIItemContainerSlot&> Clicked;

    /// None while hidden.
    const std::optional<ListedItem>& Item() const { return m_item; }
    /// `doubleGold` shows gold at what it will be worth.
    void Show(const ListedItem& item, bool doubleGold);
    void Hide();

    void OnSelected() { m_selectedOverlay->SetActive(true); }
    void OnDeselected() { m_selectedOverlay->SetActive(false); }

    void OnPointerDown(const Pointer& pointer) override;

private:
    Ref<GameObject> m_root;
    Ref<GameObject> m_selectedOverlay;
    Ref<Image> m_itemIcon;
    Ref<Text> m_itemStackSize;

    std::optional<ListedItem> m_item;
};

}
