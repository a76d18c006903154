#pragma once

#include "game/Common.h"
#include "game/core/classes/ClassTypes.h"

namespace Engine {
class Sprite;
}

namespace Velmorian {

enum class ItemPriceType { Gold, Gems };

/// What usable and equipable items have in common. Definitions belong to the catalogue and last for the whole run.
struct ItemDefinition {
    std::string name;  ///< For logs; the player sees `displayName`.
    std::string displayName;
    std::string description;
    int id = 0;

    Ref<Sprite> inventoryIcon;
    Ref<Sprite> equipSlotIcon;
    Name inventorySoundGroup;  ///< Played when it is put away or dropped.
    Name equipSoundGroup;

    int goldPrice = 0;
    int gemPrice = 0;
    ItemPriceType onlinePriceType = ItemPriceType::Gold;  ///< Which of the two the gem shop charges.

    int requiredLevel = 1;
    bool restrictByClass = false;
    PlayerClassType requiredClass = PlayerClassType::Warrior;

    bool AllowsClass(PlayerClassType type) const { return !restrictByClass || type == requiredClass; }

protected:
    template <class Item>
    static void DescribeCommon(Type<Item>& type) {
        type.Field("name", &Item::name);
        type.Field("displayName", &Item::displayName);
        type.Field("description", &Item::description);
        type.Field("id", &Item::id);
        type.Field("inventoryIcon", &Item::inventoryIcon);
        type.Field("equipSlotIcon", &Item::equipSlotIcon);
        type.Field("inventorySoundGroup", &Item::inventorySoundGroup);
        type.Field("equipSoundGroup", &Item::equipSoundGroup);
        type.Field("goldPrice", &Item::goldPrice);
        type.Field("gemPrice", &Item::gemPrice);
        type.Field("onlinePriceType", &Item::onlinePriceType);
        type.Field("requiredLevel", &Item::requiredLevel);
        type.Field("restrictByClass", &Item::restrictByClass);
        type.Field("requiredClass", &Item::requiredClass);
    }
};

}
