/*
 * Names the fields of the player's records for the archive. Each record passes its fields by
 * reference from a Members function, and PlayerStorage reaches the others through its shared
 * pointers. The quoted names belong to the stored format: a C++ field can be renamed freely, but
 * its string must stay for existing saves to match. Apart from the page counts, values are not
 * checked here; for many of them the range is enforced by PlayerDataCollector when it restores.
 */
#include "game/world/saving/PlayerRecords.h"

#include "engine/storage/Archive.h"
#include "game/core/characters/Buff.h"
#include "game/world/saving/StoredMath.h"

namespace Velmorian {
namespace {

// The largest count that still passes, for one kind of page.
constexpr int MAX_PAGES = 256;

}

void PageCountMember(Archive& archive, std::string_view name, int& pageCount) {
    archive.Member(name, pageCount);
    // The test follows Member so that it sees the value the archive has just put into pageCount. 0
    // and 256 pass; -1 and 257 do not.
    archive.Require(pageCount >= 0 && pageCount <= MAX_PAGES, "a page count out of range");
}

// A free function, unlike the records' own Members, because ItemStack is declared in another
// header. The item lists of the inventory and the gem shop are made of these stacks.
void Members(Archive& archive, ItemStack& stack) {
    archive.Member("itemType", stack.itemType);
    archive.Member("id", stack.id);
    archive.Member("stackSize", stack.stackSize);
}

// The -1 defaults of attributes and health are no playable values. On restore the collector clamps
// them, so a strength of -1 becomes 0 and a health of -1 becomes 1, whereas -1 as an item id
// leaves the slot alone.
void PlayerClassSaveData::Members(Archive& archive) {
    archive.Member("strength", strength);
    archive.Member("magic", magic);
    archive.Member("dexterity", dexterity);
    archive.Member("defence", defence);
    archive.Member("vitality", vitality);
    archive.Member("recovery", recovery);
    archive.Member("health", health);
    archive.Member("energy", energy);
    archive.Member("attributePoints", attributePoints);
    archive.Member("weapon", weapon);
    archive.Member("quickSwapWeapon", quickSwapWeapon);
    archive.Member("torso", torso);
    archive.Member("helmet", helmet);
    archive.Member("trousers", trousers);
    archive.Member("boots", boots);
    archive.Member("gloves", gloves);
    archive.Member("shoulders", shoulders);
    archive.Member("shield", shield);
    archive.Member("quiver", quiver);
    archive.Member("necklace", necklace);
    archive.Member("ring", ring);
    archive.Member("primaryUsable", primaryUsable);
    archive.Member("secondaryUsable", secondaryUsable);
    archive.Member("mount", mount);
    // The index is the skill slot, so empty slots must keep their entry: without it, later skills
    // would move one slot down.
    archive.Member("skills", skills);
    archive.Member("buffs", buffs);
}

void InventorySaveData::Members(Archive& archive) {
    archive.Member("gold", gold);
    // Each count is checked by itself and not against the length of its list. Code that walks the
    // items by page has to bound its index by the list as well.
    PageCountMember(archive, "usableItemPageCount", usableItemPageCount);
    PageCountMember(archive, "equipableItemPageCount", equipableItemPageCount);
    archive.Member("usableItems", usableItems);
    archive.Member("equipableItems", equipableItems);
}

void SkillSaveData::Members(Archive& archive) {
    // Ranks and cooldowns carry no skill ids and match by position: entry 3 of both warrior lists
    // means the same skill. A changed order in the skill database would hand saved ranks to other
    // skills.
    archive.Member("warriorSkillRanks", warriorSkillRanks);
    archive.Member("rangerSkillRanks", rangerSkillRanks);
    archive.Member("mageSkillRanks", mageSkillRanks);
    archive.Member("warriorSkillCooldowns", warriorSkillCooldowns);
    archive.Member("rangerSkillCooldowns", rangerSkillCooldowns);
    archive.Member("mageSkillCooldowns", mageSkillCooldowns);
}

void SimpleRpgCameraSaveData::Members(Archive& archive) {
    MathMember(archive, "position", position);
    MathMember(archive, "rotation", rotation);
    archive.Member("wantedDistance", wantedDistance);
    archive.Member("currentPreset", currentPreset);
    MathMember(archive, "inputRotation", inputRotation);
    MathMember(archive, "targetOffset", targetOffset);
    archive.Member("savePass", savePass);
}

void WorldMoverSaveData::Members(Archive& archive) {
    archive.Member("xCurrentTile", xCurrentTile);
    archive.Member("yCurrentTile", yCurrentTile);
    archive.Member("zCurrentTile", zCurrentTile);
    MathMember(archive, "currentMove", currentMove);
}

void GlobalItemShopSaveData::Members(Archive& archive) {
    // These counts divide the flat item list into tiers. With counts of 3 and 2, items 0 to 2 form
    // the first tier and items 3 and 4 the second.
    archive.Member("itemCountPerTier", itemCountPerTier);
    archive.List("items", items);
    archive.Member("currentTier", currentTier);
}

void PlayerSwimmingSaveData::Members(Archive& archive) {
    archive.Member("waterVolumeID", waterVolumeID);
    archive.Member("desiredDepth", desiredDepth);
    archive.Member("airSupply", airSupply);
}

void HorseSwimmingSaveData::Members(Archive& archive) {
    archive.Member("waterVolumeID", waterVolumeID);
    archive.Member("desiredDepth", desiredDepth);
}

void HorseSaveData::Members(Archive& archive) {
    MathMember(archive, "position", position);
    MathMember(archive, "rotation", rotation);
    archive.Member("resourcePath", resourcePath);
    archive.Member("sceneName", sceneName);
    // Null unless the horse was swimming.
    archive.Member("swimmingSaveData", swimmingSaveData);
}

// Returns the pointer itself by reference, so that Collect can store a new record through it and
// Restore can test it for null. Every type other than Warrior and Ranger gets the mage's.
std::shared_ptr<PlayerClassSaveData>& PlayerStorage::ClassSaveData(PlayerClassType type) {
    if (type == PlayerClassType::Warrior) return warriorSaveData;
    return type == PlayerClassType::Ranger ? rangerSaveData : mageSaveData;
}

void PlayerStorage::Members(Archive& archive) {
    archive.Member("startClass", startClass);
    // Tells a reader whether the pose and stance fields mean anything: they are listed in both
    // passes, but hold their defaults after a passive one.
    archive.Member("savePass", savePass);
    MathMember(archive, "position", position);
    MathMember(archive, "rotation", rotation);
    archive.Member("level", level);
    archive.Member("experience", experience);
    archive.Member("warriorSaveData", warriorSaveData);
    archive.Member("rangerSaveData", rangerSaveData);
    archive.Member("mageSaveData", mageSaveData);
    archive.Member("inventorySaveData", inventorySaveData);
    // No field stands behind this name or the world mover's below. The live records go under the
    // names ending in Custom, so the two must not be swapped back.
    archive.Unused("mainCameraSaveData", "Velmorian.Saving.SimpleRpgCameraSaveData");
    archive.Member("skillSaveData", skillSaveData);
    archive.Member("isInCombatStance", isInCombatStance);
    archive.Member("isRiding", isRiding);
    archive.Unused("worldMoverSaveData", "Velmorian.Saving.WorldMoverSaveData");
    archive.Member("globalItemShopSaveData", globalItemShopSaveData);
    archive.Member("swimSaveData", swimSaveData);
    archive.Member("mainCameraSaveDataCustom", mainCameraSaveData);
    archive.Member("worldMoverSaveDataCustom", worldMoverSaveData);
}

}
