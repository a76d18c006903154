#pragma once

#include <optional>

#include "game/core/classes/ClassTypes.h"
#include "game/core/items/ItemStack.h"

namespace Engine {
class Image;
class Text;
}

namespace Velmorian {

struct ItemDefinition;

/// The catalogue's entry of either kind; none for an unknown id.
const ItemDefinition* FindItemDefinition(ItemType kind, int id);

/// The panel that describes the selected item, in the inventory and in trade windows.
class UIItemDetails final : public Component {
public:
    /// Whom the item is judged for.
    struct Viewer {
        PlayerClassType playerClass;
        int level;
    };

    static void Describe(Type<UIItemDetails>& type);

    /// With a viewer, what that class cannot use is written in red.
    void Show(ItemType kind, int id, std::optional<Viewer> viewer = {});
    void Hide() { SetShown(false); }

private:
    void SetShown(bool shown);

    Ref<GameObject> m_content;
    Ref<GameObject> m_placeholder;  ///< Shown instead of the content.
    Ref<Image> m_itemIcon;
    Ref<Text> m_itemName;
    Ref<Text> m_itemLevel;
    Ref<Text> m_itemDescription;
    Ref<Text> m_itemStats;
};

}
