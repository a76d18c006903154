#pragma once

#include "game/Common.h"
#include "game/core/classes/ClassTypes.h"
#include "game/core/items/ItemStack.h"
#include "game/core/persistence/SavePass.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Archive;
}

/// What a save holds of the player. Records are shared through std::shared_ptr, and null means "none". One that
/// came from a file may lack any of its parts, and its arrays may have any length.
namespace Velmorian {

class Buff;

/// One class. An id of -1 is an empty slot.
struct PlayerClassSaveData {
    int strength = -1;
    int magic = -1;
    int dexterity = -1;
    int defence = -1;
    int vitality = -1;
    int recovery = -1;
    int health = -1;
    int energy = -1;
    int attributePoints = -1;

    int weapon = -1;
    int quickSwapWeapon = -1;
    int torso = -1;
    int helmet = -1;
    int trousers = -1;
    int boots = -1;
    int gloves = -1;
    int shoulders = -1;
    int shield = -1;
    int quiver = -1;
    int necklace = -1;
    int ring = -1;
    int primaryUsable = -1;
    int secondaryUsable = -1;
    int mount = -1;

    std::vector<int> skills;                   ///< the id in each skill slot
    std::vector<std::shared_ptr<Buff>> buffs;  ///< the running buffs themselves, not copies

    void Members(Archive& archive);
};

struct InventorySaveData {
    int gold = 0;
    int usableItemPageCount = 0;
    int equipableItemPageCount = 0;
    std::vector<ItemStack> usableItems;  ///< every slot, page after page
    std::vector<ItemStack> equipableItems;

    void Members(Archive& archive);
};

/// One entry per skill of a class, in the order of the skill database.
struct SkillSaveData {
    std::vector<int> warriorSkillRanks;
    std::vector<int> rangerSkillRanks;
    std::vector<int> mageSkillRanks;
    std::vector<float> warriorSkillCooldowns;  ///< seconds left
    std::vector<float> rangerSkillCooldowns;
    std::vector<float> mageSkillCooldowns;

    void Members(Archive& archive);
};

struct SimpleRpgCameraSaveData {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float wantedDistance = 0;
    int currentPreset = 0;
    Vec2 inputRotation{0};
    Vec2 targetOffset{0};
    SavePass savePass = SavePass::Passive;

    void Members(Archive& archive);
};

/// The floating origin of a streamed world.
struct WorldMoverSaveData {
    float xCurrentTile = 0;
    float yCurrentTile = 0;
    float zCurrentTile = 0;
    Vec3 currentMove{0};

    void Members(Archive& archive);
};

/// The gem shop's stock.
struct GlobalItemShopSaveData {
    std::vector<int> itemCountPerTier;
    std::vector<ItemStack> items;  ///< tier after tier
    int currentTier = 0;

    void Members(Archive& archive);
};

struct PlayerSwimmingSaveData {
    std::string waterVolumeID;
    float desiredDepth = 0;
    float airSupply = 0;  ///< 0..1

    void Members(Archive& archive);
};

struct HorseSwimmingSaveData {
    std::string waterVolumeID;
    float desiredDepth = 0;

    void Members(Archive& archive);
};

struct HorseSaveData {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    std::string resourcePath;  ///< of the horse's template
    std::string sceneName;
    std::shared_ptr<HorseSwimmingSaveData> swimmingSaveData;

    void Members(Archive& archive);
};

struct PlayerStorage {
    PlayerClassType startClass = PlayerClassType::Warrior;
    SavePass savePass = SavePass::Passive;
    int level = 0;
    int experience = 0;
    std::shared_ptr<PlayerClassSaveData> warriorSaveData;
    std::shared_ptr<PlayerClassSaveData> rangerSaveData;
    std::shared_ptr<PlayerClassSaveData> mageSaveData;
    std::shared_ptr<InventorySaveData> inventorySaveData;
    std::shared_ptr<SimpleRpgCameraSaveData> mainCameraSaveData;
    std::shared_ptr<SkillSaveData> skillSaveData;
    std::shared_ptr<GlobalItemShopSaveData> globalItemShopSaveData;

    // Only the active pass fills these.
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    bool isInCombatStance = false;
    bool isRiding = false;
    std::shared_ptr<WorldMoverSaveData> worldMoverSaveData;
    std::shared_ptr<PlayerSwimmingSaveData> swimSaveData;

    std::shared_ptr<PlayerClassSaveData>& ClassSaveData(PlayerClassType type);

    void Members(Archive& archive);
};

/// Archive::Member for the number of pages of an inventory, a container or a shop, which must be plausible.
void PageCountMember(Archive& archive, std::string_view name, int& pageCount);

void Members(Archive& archive, ItemStack& stack);

}
