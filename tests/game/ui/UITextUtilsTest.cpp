/*
 * Checks the text and colours that UITextUtils derives from an item: which stat lines its kind
 * lets through, and which colour its name or level gets for a given class and level.
 */
#include "game/ui/screens/UITextUtils.h"

#include <gtest/gtest.h>

#include "game/core/items/EquipableItem.h"
#include "game/core/items/UsableItem.h"

namespace Velmorian {
namespace {

TEST(UITextUtilsTest, UsablesListOnlyWhatTheirKindDoes) {
    UsableItem item;
    // Health and buff values are set together and only the type changes below, so a missing line
    // can only come from the type.
    item.health = 50;
    item.buffSpellPower = 10;
    item.buffDuration = 30.0f;
    EXPECT_EQ(UITextUtils::RenderItemStats(item), "+50 HP\n");
    item.type = UsableType::BuffPotion;
    EXPECT_EQ(UITextUtils::RenderItemStats(item), "+10 Spell Pow\n30 Sec");
    item.type = UsableType::QuestItem;
    EXPECT_EQ(UITextUtils::RenderItemStats(item), "");
}

TEST(UITextUtilsTest, OnlyWeaponsShowDamageAndOnlyTheyAndShieldsBlock) {
    EquipableItem item;
    item.magicalDamage = {4, 9};
    item.blockReduction = 20;
    item.energyBonus = 5;
    item.fireDamage = 3;
    // Stagger resistance is set but appears in none of the expected texts, and the exact
    // comparison would catch a line for it.
    item.staggerResistance = 7;
    const std::pair<EquipableType, const char*> cases[] = {
        {EquipableType::Staff, "<color=#ffffff>4-9 Mag. Dmg</color>\n-20% Dmg\n3 Fire Dmg\n+5 EP\n"},
        {EquipableType::Shield, "-20% Dmg\n3 Fire Dmg\n+5 EP\n"},
        {EquipableType::Ring, "3 Fire Dmg\n+5 EP\n"}};
    for (const auto& [type, text] : cases) {
        item.type = type;
        EXPECT_EQ(UITextUtils::RenderItemStats(item), text);
    }
}

TEST(UITextUtilsTest, ColoursWarnOfClassAndLevel) {
    using enum PlayerClassType;
    EquipableItem sword;
    sword.tier = EquipmentTier::Rare;
    sword.requiredClass = Mage;
    sword.requiredLevel = 5;
    EXPECT_EQ(UITextUtils::GetItemNameColor(sword), UITextUtils::RARE_ITEM_COLOR);
    // The class counts only when one is passed: without it the same Mage sword keeps its tier
    // colour.
    EXPECT_EQ(UITextUtils::GetItemNameColor(sword, Warrior), UITextUtils::UNEQUIPABLE_ITEM_COLOR);
    EXPECT_EQ(UITextUtils::GetItemLevelColor(sword, Mage, 4), UITextUtils::UNEQUIPABLE_ITEM_COLOR);
    // The required level is inclusive: 4 is refused for a requirement of 5, and 5 is enough.
    EXPECT_EQ(UITextUtils::GetItemLevelColor(sword, Mage, 5), UITextUtils::RARE_ITEM_COLOR);

    UsableItem key;
    key.type = UsableType::QuestItem;
    EXPECT_EQ(UITextUtils::GetItemLevelColor(key, 0), UITextUtils::QUEST_ITEM_COLOR);
    // Channels are clamped to 0..1 and then cut to a byte: 1.5 gives FF, 0.5 * 255 = 127.5 gives
    // 7F, -1 gives 00. Alpha is left out of the tag.
    EXPECT_EQ(UITextUtils::SetTextColor("x", {1.5f, 0.5f, -1.0f, 0.0f}), "<color=#FF7F00>x</color>");
}

}
}
