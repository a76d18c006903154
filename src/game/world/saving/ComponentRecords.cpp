/*
 * Lists, for each kind of component record, the members that pass through an archive and the names
 * they go by. Each record's Members replaces the one in ComponentStorage and therefore calls it at
 * the end; without that call the record's savePass would not pass through the archive.
 */
#include "game/world/saving/ComponentRecords.h"

#include "engine/storage/Archive.h"
#include "game/world/saving/PlayerRecords.h"

namespace Velmorian {

void ComponentStorage::Members(Archive& archive) {
    archive.Member("savePass", savePass);
}

void LockedDoorSaveData::Members(Archive& archive) {
    archive.Member("isLocked", isLocked);
    ComponentStorage::Members(archive);
}

void RememberedDeathSaveData::Members(Archive& archive) {
    archive.Member("isDead", isDead);
    ComponentStorage::Members(archive);
}

void CompanionSaveData::Members(Archive& archive) {
    archive.Member("isFollowing", isFollowing);
    ComponentStorage::Members(archive);
}

// The arrays run in parallel: index i in each describes the same entry of the spawner. Their
// lengths are not compared here, so code that uses a record must check an index against each
// array. A position or rotation may also be present as an element and yet hold no value.
void DynamicCharacterSpawnSaveData::Members(Archive& archive) {
    archive.Member("health", health);
    archive.Member("cooldown", cooldown);
    archive.Member("normalizedHealth", normalizedHealth);
    archive.Member("position", position);
    archive.Member("rotation", rotation);
    archive.Member("isSpawned", isSpawned);
    archive.Member("isPositionSaved", isPositionSaved);
    ComponentStorage::Members(archive);
}

// The three members pass independently: occupiedSlots is not recounted from items, nor is the
// length of items compared with pageCount.
void ItemContainerSaveData::Members(Archive& archive) {
    PageCountMember(archive, "pageCount", pageCount);
    archive.Member("items", items);
    archive.Member("occupiedSlots", occupiedSlots);
    ComponentStorage::Members(archive);
}

void ItemShopSaveData::Members(Archive& archive) {
    PageCountMember(archive, "pageCount", pageCount);
    archive.Member("items", items);
    ComponentStorage::Members(archive);
}

void LootItemSaveData::Members(Archive& archive) {
    archive.Member("hasBeenLooted", hasBeenLooted);
    ComponentStorage::Members(archive);
}

void PickupLootSaveData::Members(Archive& archive) {
    archive.Member("hasBeenLooted", hasBeenLooted);
    ComponentStorage::Members(archive);
}

void PickupPlantSaveData::Members(Archive& archive) {
    archive.Member("isHarvested", isHarvested);
    archive.Member("harvestTime", harvestTime);
    ComponentStorage::Members(archive);
}

void TransformSaveData::Members(Archive& archive) {
    MathMember(archive, "localPosition", localPosition);
    MathMember(archive, "localScale", localScale);
    MathMember(archive, "localRotation", localRotation);
    ComponentStorage::Members(archive);
}

void ColliderSaveData::Members(Archive& archive) {
    archive.Member("enabled", enabled);
    archive.Member("isTrigger", isTrigger);
    MathMember(archive, "center", center);
    MathMember(archive, "size", size);
    archive.Member("radius", radius);
    archive.Member("direction", direction);
    archive.Member("height", height);
    // Comes after the member calls, so that it tests the value just read. Axes 0, 1 and 2 pass,
    // while -1 or 3 does not. It is not limited to reading, so a record being written has to meet
    // it too.
    archive.Require(direction >= 0 && direction <= 2, "an axis out of range");
    ComponentStorage::Members(archive);
}

}
