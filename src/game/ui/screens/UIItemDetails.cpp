/*
 * Fills the details panel for an item given by kind and ID, or shows the placeholder if there is
 * no such item. Show first finds the common definition, then has the DescribeItem overload for
 * that kind work out the colours and texts that differ between usable and equipable items.
 */
#include "game/ui/screens/UIItemDetails.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/items/ItemDatabase.h"
#include "game/ui/screens/UITextUtils.h"

namespace Velmorian {
namespace {

// The parts that depend on the item's kind. An empty level or stats text makes Show hide that
// line.
struct Description {
    Color nameColor;
    Color levelColor;
    std::string level;
    std::string stats;
};

// Without a viewer, the level colour is chosen from the item alone. The name colour of a usable
// item does not depend on the viewer, unlike that of an equipable one.
Description DescribeItem(const UsableItem& item, std::optional<UIItemDetails::Viewer> viewer) {
    return {UITextUtils::GetItemNameColor(item),
            viewer ? UITextUtils::GetItemLevelColor(item, viewer->level) : UITextUtils::GetItemLevelColor(item),
            item.CanRequireLevel() ? fmt::format("Level {0}", item.requiredLevel) : "",
            UITextUtils::RenderItemStats(item)};
}

Description DescribeItem(const EquipableItem& item, std::optional<UIItemDetails::Viewer> viewer) {
    return {viewer ? UITextUtils::GetItemNameColor(item, viewer->playerClass) : UITextUtils::GetItemNameColor(item),
            viewer ? UITextUtils::GetItemLevelColor(item, viewer->playerClass, viewer->level)
                   : UITextUtils::GetItemLevelColor(item),
            fmt::format("Level {0}, {1}", item.requiredLevel, EnumName(item.tier)), UITextUtils::RenderItemStats(item)};
}

}

// The kind decides which table the ID is looked up in, so an ID means nothing without its kind.
const ItemDefinition* FindItemDefinition(ItemType kind, int id) {
    if (kind == ItemType::Usable) return ItemDatabase::GetUsable(id);
    return ItemDatabase::GetEquipable(id);
}

void UIItemDetails::Describe(Type<UIItemDetails>& type) {
    type.Field("content", &UIItemDetails::m_content);
    type.Field("placeholder", &UIItemDetails::m_placeholder);
    type.Field("itemIcon", &UIItemDetails::m_itemIcon);
    type.Field("itemName", &UIItemDetails::m_itemName);
    type.Field("itemLevel", &UIItemDetails::m_itemLevel);
    type.Field("itemDescription", &UIItemDetails::m_itemDescription);
    type.Field("itemStats", &UIItemDetails::m_itemStats);
}

void UIItemDetails::Show(ItemType kind, int id, std::optional<Viewer> viewer) {
    const ItemDefinition* item = FindItemDefinition(kind, id);
    SetShown(item != nullptr);
    if (!item) return;

    // Looked up again by kind, because the overloads need the concrete type and the pointer above
    // has only the common base.
    const Description description = kind == ItemType::Usable ? DescribeItem(*ItemDatabase::GetUsable(id), viewer)
                                                             : DescribeItem(*ItemDatabase::GetEquipable(id), viewer);
    m_itemIcon->SetSprite(item->inventoryIcon);
    m_itemName->SetText(item->displayName);
    m_itemName->SetColor(description.nameColor);
    m_itemLevel->Owner().SetActive(!description.level.empty());
    m_itemLevel->SetText(description.level);
    m_itemLevel->SetColor(description.levelColor);
    m_itemDescription->SetText(item->description);
    m_itemStats->Owner().SetActive(!description.stats.empty());
    m_itemStats->SetText(description.stats);
}

void UIItemDetails::SetShown(bool shown) {
    m_content->SetActive(shown);
    // The placeholder is optional, while the content object must be set.
    if (m_placeholder) m_placeholder->SetActive(!shown);
}

}
