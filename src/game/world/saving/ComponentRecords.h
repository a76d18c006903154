#pragma once

#include "game/core/items/ItemStack.h"
#include "game/core/persistence/ISavableComponent.h"
#include "game/world/saving/StoredMath.h"

#include <optional>
#include <vector>

namespace Velmorian {

struct LockedDoorSaveData final : ComponentStorage {
    bool isLocked = false;

    void Members(Archive& archive) override;
};

struct RememberedDeathSaveData final : ComponentStorage {
    bool isDead = false;

    void Members(Archive& archive) override;
};

/// Whether a companion was in the hero's party. Where it stood is its object's pose.
struct CompanionSaveData final : ComponentStorage {
    bool isFollowing = false;

    void Members(Archive& archive) override;
};

/// One element per entry of a spawner. In a record from a file the arrays may differ in length.
struct DynamicCharacterSpawnSaveData final : ComponentStorage {
    std::vector<int> health;
    std::vector<float> cooldown;
    std::vector<float> normalizedHealth;
    std::vector<std::optional<Vector3Custom>> position;
    std::vector<std::optional<Vector3Custom>> rotation;
    std::vector<bool> isSpawned;
    std::vector<bool> isPositionSaved;

    void Members(Archive& archive) override;
};

struct ItemContainerSaveData final : ComponentStorage {
    int pageCount = 0;
    std::vector<ItemStack> items;  ///< every slot, page after page
    int occupiedSlots = 0;

    void Members(Archive& archive) override;
};

struct ItemShopSaveData final : ComponentStorage {
    int pageCount = 0;
    std::vector<ItemStack> items;  ///< every slot, page after page

    void Members(Archive& archive) override;
};

struct LootItemSaveData final : ComponentStorage {
    bool hasBeenLooted = false;

    void Members(Archive& archive) override;
};

struct PickupLootSaveData final : ComponentStorage {
    bool hasBeenLooted = false;

    void Members(Archive& archive) override;
};

struct PickupPlantSaveData final : ComponentStorage {
    bool isHarvested = false;
    float harvestTime = 0;  ///< the game clock's time played

    void Members(Archive& archive) override;
};

struct TransformSaveData final : ComponentStorage {
    Vec3 localPosition{0};
    Vec3 localScale{1};
    Quat localRotation{1, 0, 0, 0};

    void Members(Archive& archive) override;
};

struct ColliderSaveData final : ComponentStorage {
    bool enabled = false;
    bool isTrigger = false;
    Vec3 center{0};
    Vec3 size{0};
    float radius = 0;
    int direction = 0;  ///< a capsule's axis, 0..2
    float height = 0;

    void Members(Archive& archive) override;
};

}
