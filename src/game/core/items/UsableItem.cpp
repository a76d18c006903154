/*
 * Binds the fields of a stackable item to content and sorts item types into two groups. The
 * header's other Can and Has queries build on these two tests, so a change to either group reaches
 * several rules at once.
 */
#include "game/core/items/UsableItem.h"

#include "engine/render/Sprite.h"

namespace Velmorian {

void UsableItem::Describe(Type<UsableItem>& type) {
    DescribeCommon(type);
    type.Field("type", &UsableItem::type);
    type.Field("screenSlotIcon", &UsableItem::screenSlotIcon);
    type.Field("inventoryUseSoundGroup", &UsableItem::inventoryUseSoundGroup);
    type.Field("maxStackSize", &UsableItem::maxStackSize);
    type.Field("cooldown", &UsableItem::cooldown);
    type.Field("health", &UsableItem::health);
    type.Field("energy", &UsableItem::energy);
    type.Field("buffAttackPower", &UsableItem::buffAttackPower);
    type.Field("buffSpellPower", &UsableItem::buffSpellPower);
    type.Field("buffArmor", &UsableItem::buffArmor);
    type.Field("buffMagicResistance", &UsableItem::buffMagicResistance);
    type.Field("buffDuration", &UsableItem::buffDuration);
    type.Field("airRestore", &UsableItem::airRestore);
    type.Field("actorName", &UsableItem::actorName);
    type.Field("actorField", &UsableItem::actorField);
    type.Field("worldMapKeyID", &UsableItem::worldMapKeyID);
    type.Field("mountPrefabPath", &UsableItem::mountPrefabPath);
}

// Cooldowns follow this list exactly, and equipping adds Mount to it. A new type is unusable until
// it is named here.
bool UsableItem::CanBeUsed() const {
    using enum UsableType;
    return type == HealthPotion || type == BuffPotion || type == DoubleXP || type == DoubleGold || type == AirPotion;
}

// Works by exclusion, so a new type can be sold, dropped, stored and destroyed unless it is
// listed.
bool UsableItem::IsOrdinary() const {
    using enum UsableType;
    return type != QuestItem && type != Gold && type != WorldMapKey;
}

}
