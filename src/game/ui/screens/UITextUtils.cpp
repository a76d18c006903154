/*
 * Picks the colours in which an item's name and level are drawn and builds the rich text that
 * lists its effects. The level colours test the player's level and otherwise hand over to the name
 * colours, which go by quest type, tier or class. The stat text is joined from lines that are
 * empty when a value has nothing to show. No state is kept between calls.
 */
#include "game/ui/screens/UITextUtils.h"

#include "game/core/items/EquipableItem.h"
#include "game/core/items/UsableItem.h"

namespace Velmorian {
namespace {

// Ties a member of EquipableItem to its text, so that one loop can print them all. Each format
// ends its own line.
struct BonusLine {
    int EquipableItem::*value;
    std::string_view format;
};

// The rows are printed in this order, so moving one moves its line in the text.
constexpr BonusLine BONUS_LINES[] = {
    {&EquipableItem::fireDamage, "{0} Fire Dmg\n"},
    {&EquipableItem::iceDamage, "{0} Ice Dmg\n"},
    {&EquipableItem::earthDamage, "{0} Earth Dmg\n"},
    {&EquipableItem::lightningDamage, "{0} Lightning Dmg\n"},
    {&EquipableItem::fireResistance, "+{0}% Fire Res\n"},
    {&EquipableItem::iceResistance, "+{0}% Ice Res\n"},
    {&EquipableItem::earthResistance, "+{0}% Earth Res\n"},
    {&EquipableItem::lightningResistance, "+{0}% Lightning Res\n"},
    {&EquipableItem::poisonResistance, "+{0}% Poison Res\n"},
    {&EquipableItem::stunResistance, "+{0}% Stun Res\n"},
    {&EquipableItem::attackPower, "+{0} Attack Pow\n"},
    {&EquipableItem::spellPower, "+{0} Spell Pow\n"},
    {&EquipableItem::armor, "+{0} Armor\n"},
    {&EquipableItem::magicResistance, "+{0} Mag. Res\n"},
    {&EquipableItem::healthRegeneration, "+{0} HP Regen\n"},
    {&EquipableItem::energyRegeneration, "+{0} EP Regen\n"},
    {&EquipableItem::attackSpeed, "+{0} Attack Speed\n"},
    {&EquipableItem::lifeOnHit, "+{0} Life On Hit\n"},
    {&EquipableItem::criticalChance, "+{0} Crit. Chance\n"},
    {&EquipableItem::staggerChance, "+{0}% Stagger Chance\n"},
    {&EquipableItem::criticalDamage, "+{0}% Crit. Damage\n"},
    {&EquipableItem::healthBonus, "+{0} HP\n"},
    {&EquipableItem::energyBonus, "+{0} EP\n"},
};

/// Empty unless the value is above 0.
std::string Line(std::string_view format, int value) {
    // The format is a parameter, not a constant, so fmt checks it only when this runs. With "+{0}
    // Armor\n", 5 gives "+5 Armor" and a line break, while 0 and -5 give nothing.
    return value > 0 ? fmt::format(fmt::runtime(format), value) : "";
}

std::string DamageLine(std::string_view kind, IntRange damage) {
    // A minimum of 0 still counts: 0 to 5 prints "0-5", but 0 to 0 prints nothing.
    if (damage.min < 0 || damage.max <= 0) return "";
    return fmt::format("<color=#ffffff>{0}-{1} {2} Dmg</color>\n", damage.min, damage.max, kind);
}

}

Color UITextUtils::GetItemNameColor(const UsableItem& item) {
    return item.type == UsableType::QuestItem ? QUEST_ITEM_COLOR : COMMON_ITEM_COLOR;
}

Color UITextUtils::GetItemLevelColor(const UsableItem& item, int currentLevel) {
    // Quest items skip the level test. A level equal to the required one is enough: for 10, level
    // 9 warns and level 10 does not.
    const bool isTooHigh = item.type != UsableType::QuestItem && currentLevel < item.requiredLevel;
    return isTooHigh ? UNEQUIPABLE_ITEM_COLOR : GetItemNameColor(item);
}

Color UITextUtils::GetItemNameColor(const EquipableItem& item) {
    switch (item.tier) {
    case EquipmentTier::Rare: return RARE_ITEM_COLOR;
    case EquipmentTier::Unique: return UNIQUE_ITEM_COLOR;
    case EquipmentTier::Legendary: return LEGENDARY_ITEM_COLOR;
    default: return COMMON_ITEM_COLOR;
    }
}

Color UITextUtils::GetItemNameColor(const EquipableItem& item, PlayerClassType displayClass) {
    return item.AllowsClass(displayClass) ? GetItemNameColor(item) : UNEQUIPABLE_ITEM_COLOR;
}

Color UITextUtils::GetItemLevelColor(const EquipableItem& item, PlayerClassType displayClass, int currentLevel) {
    // Either a low level or a wrong class is enough for the warning colour.
    return currentLevel < item.requiredLevel ? UNEQUIPABLE_ITEM_COLOR : GetItemNameColor(item, displayClass);
}

std::string UITextUtils::RenderItemStats(const UsableItem& item) {
    if (item.type == UsableType::HealthPotion) return Line("+{0} HP\n", item.health) + Line("+{0} EP\n", item.energy);
    if (item.type != UsableType::BuffPotion) return "";
    // The duration closes the text without a line break, and is written even when no buff line is.
    return Line("+{0} Attack Pow\n", item.buffAttackPower) + Line("+{0} Spell Pow\n", item.buffSpellPower) +
           Line("+{0} Armor\n", item.buffArmor) + Line("+{0} Mag. Res\n", item.buffMagicResistance) +
           fmt::format("{0} Sec", item.buffDuration);
}

std::string UITextUtils::RenderItemStats(const EquipableItem& item) {
    std::string text;
    if (item.IsWeapon()) text += DamageLine("Phys.", item.physicalDamage) + DamageLine("Mag.", item.magicalDamage);
    if (item.IsWeapon() || item.IsShield()) text += Line("-{0}% Dmg\n", item.blockReduction);
    // Reads the member that the row points to from this item.
    for (const BonusLine& line : BONUS_LINES) text += Line(line.format, item.*line.value);
    return text;
}

std::string UITextUtils::SetTextColor(std::string_view text, Color color) {
    return fmt::format("<color={0}>{1}</color>", RPGToHex(color), text);
}

std::string UITextUtils::RPGToHex(Color color) {
    // Alpha is dropped. Red 1, green 0.5 and blue 0 become 255, 127 and 0, hence "#FF7F00".
    return fmt::format("#{0:02X}{1:02X}{2:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

}
