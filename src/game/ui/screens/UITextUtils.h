/*
 * Declares the item palette and the stateless helpers that choose from it, list an item's effects
 * and wrap text in a colour tag. The overloads differ by kind of item and by how much is known of
 * the player: the more is passed, the more reasons there are for the warning colour.
 */
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "game/Common.h"
#include "game/core/classes/ClassTypes.h"

namespace Velmorian {

// Declared only, as the functions take items by reference; this spares includers the item headers.
struct EquipableItem;
struct UsableItem;

/// How every screen describes an item. Given a class or a level, a colour also warns of what cannot be used.
class UITextUtils {
public:
    static constexpr Color COMMON_ITEM_COLOR = Color::FromBytes(255, 255, 255);
    static constexpr Color RARE_ITEM_COLOR = Color::FromBytes(94, 154, 255);
    static constexpr Color UNIQUE_ITEM_COLOR = Color::FromBytes(137, 22, 156);
    static constexpr Color LEGENDARY_ITEM_COLOR = Color::FromBytes(84, 159, 54);
    static constexpr Color QUEST_ITEM_COLOR = Color::FromBytes(255, 204, 38);
    static constexpr Color UNEQUIPABLE_ITEM_COLOR = Color::FromBytes(255, 0, 0);

    static Color GetItemNameColor(const UsableItem& item);
    // With no level to compare, this can't warn.
    static Color GetItemLevelColor(const UsableItem& item) { return GetItemNameColor(item); }
    static Color GetItemLevelColor(const UsableItem& item, int currentLevel);

    static Color GetItemNameColor(const EquipableItem& item);
    static Color GetItemNameColor(const EquipableItem& item, PlayerClassType displayClass);
    // Neither class nor level is known here, so the tier alone decides.
    static Color GetItemLevelColor(const EquipableItem& item) { return GetItemNameColor(item); }
    static Color GetItemLevelColor(const EquipableItem& item, PlayerClassType displayClass, int currentLevel);

    /// Rich text, one line for each effect.
    static std::string RenderItemStats(const UsableItem& item);
    static std::string RenderItemStats(const EquipableItem& item);

    // The text goes between the tags as it is, so tags inside it stay active.
    static std::string SetTextColor(std::string_view text, Color color);
    /// "#RRGGBB".
    static std::string RPGToHex(Color color);
    /// From 0..1, truncating.
    static int ToByte(float value) { return ToInt(Clamp01(value) * 255.0f); }
};

}
