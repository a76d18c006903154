/*
 * Checks the real item catalogue as data and the item database as a lookup. The catalogue tests
 * run with the full hero: they walk the lists, resolve ids through the database, equip gear on its
 * class and collect the kinds they meet, so an enumerator without an item shows in the final
 * count. The database tests use small Lua databases of their own instead, because the first
 * database spawned is the one that answers.
 */
#include "HeroTest.h"

#include "engine/content/Reader.h"
#include "game/core/avatars/AvatarAssets.h"
#include "game/core/classes/PlayerEquipUtils.h"

#include <map>
#include <set>

namespace Velmorian {
namespace {

using CatalogueTest = HeroTest;

// The checks are non-fatal, so one run reports on the whole catalogue. Level 30 is the top a hero
// reaches, so a higher requirement could not be met.
void ExpectPresentable(const ItemDefinition& item) {
    EXPECT_FALSE(item.displayName.empty() || item.description.empty());
    EXPECT_TRUE(item.inventoryIcon && item.equipSlotIcon);
    EXPECT_LE(item.requiredLevel, 30);
}

TEST_F(CatalogueTest, EveryKindOfUsableItemExistsAndIsComplete) {
    std::set<UsableType> kinds;
    for (const UsableItem& item : Catalogue().usableItems) {
        SCOPED_TRACE(item.name);
        kinds.insert(item.type);
        ExpectPresentable(item);
        // Comparing addresses shows that the database hands out the catalogue's own entry, not a
        // copy or another item under the same id.
        EXPECT_EQ(ItemDatabase::GetUsable(item.id), &item);
        // Holds both ways: a mount needs a prefab that loads, and an item of another type must not
        // have one.
        EXPECT_EQ(item.type == UsableType::Mount, Assets::Load<GameObject>(item.mountPrefabPath) != nullptr);
    }
    EXPECT_EQ(kinds.size(), EnumMembers<UsableType>().size());
}

TEST_F(CatalogueTest, EveryEquipableItemFitsASlotAndShowsOnTheHero) {
    std::set<EquipableType> kinds;
    std::set<EquipmentTier> tiers;
    for (const EquipableItem& item : Catalogue().equipableItems) {
        SCOPED_TRACE(item.name);
        kinds.insert(item.type);
        tiers.insert(item.tier);
        ExpectPresentable(item);
        EXPECT_EQ(ItemDatabase::GetEquipable(item.id), &item);
        // The fists skip the equipping, but only after their type and tier were counted.
        if (item.IsFists()) continue;

        const auto& slots = EnumMembers<Slot>();
        // Takes the first slot that fits. For a weapon this has to be the main slot, not the quick
        // swap, because its model is read from weaponModels below.
        const auto slot = std::ranges::find_if(slots, [&](const EnumMember& candidate) {
            return PlayerEquipUtils::IsItemCompatibleWithSlot(item, Slot(candidate.value));
        });
        // Fatal, because the iterator is dereferenced next.
        ASSERT_NE(slot, slots.end());
        PlayerClass& wearer = Classes().GetPlayerClass(item.requiredClass);
        PlayerEquipUtils::EquipItem(wearer, Slot(slot->value), item);

        if (item.IsArmor()) {
            EXPECT_TRUE(Assets::Load<AvatarSlot>(item.maleAvatarSlotPath) &&
                        Assets::Load<AvatarSlot>(item.femaleAvatarSlotPath));
        } else if (item.IsWeapon() || item.IsShield() || item.type == EquipableType::Quiver) {
            const GameObject* model = item.IsWeapon()   ? wearer.weaponModels.at(0)
                                      : item.IsShield() ? wearer.shieldModel
                                                        : wearer.quiverModel;
            EXPECT_TRUE(model->IsDescendantOf(*wearer.model));
            EXPECT_TRUE(wearer.FindWeaponSocket(item.primaryHandSocket.name) &&
                        wearer.FindAimTransform(item.aimTransform));
        }
    }
    EXPECT_FALSE(WasLogged("You did not assign"));
    EXPECT_EQ(kinds.size(), EnumMembers<EquipableType>().size());
    EXPECT_EQ(tiers.size(), EnumMembers<EquipmentTier>().size());
}

TEST_F(CatalogueTest, EveryClassFindsWeaponsAndArmourFromTheFirstLevelToTheLast) {
    const auto& items = Catalogue();
    EXPECT_GE(items.usableItems.size() + items.equipableItems.size(), 120u);
    for (const PlayerClassType classType : PLAYER_CLASS_TYPES) {
        std::map<std::string, std::pair<int, int>> levels;  // the lowest and the highest, by kind
        for (const EquipableItem& item : items.equipableItems) {
            if (!item.AllowsClass(classType) || item.IsFists()) continue;
            const std::string kind = item.IsWeapon() ? "weapon" : std::string(EnumName(item.type));
            // The first item of a kind sets both bounds and later ones widen them: levels 5, 1 and
            // 24 give (5, 5), (1, 5) and (1, 24). The binding refers to the pair inside the map,
            // so the assignments below are kept.
            auto& [lowest, highest] = levels.try_emplace(kind, item.requiredLevel, item.requiredLevel).first->second;
            lowest = std::min(lowest, item.requiredLevel);
            highest = std::max(highest, item.requiredLevel);
        }
        for (const std::string kind :
             {"weapon", "Torso", "Helmet", "Trousers", "Boots", "Gloves", "Shoulders", "Ring"}) {
            SCOPED_TRACE(fmt::format("{} {}", EnumName(classType), kind));
            // Has to stop the test here, since operator[] would insert a pair of zeros for a
            // missing kind.
            ASSERT_TRUE(levels.contains(kind));
            EXPECT_EQ(levels[kind].first, 1);
            EXPECT_GE(levels[kind].second, 24);
        }
    }
}

using ItemDatabaseTest = GameTest;

TEST_F(ItemDatabaseTest, TheFirstDatabaseWins) {
    EXPECT_EQ(ItemDatabase::GetUsable(4), nullptr);
    Spawn("return object 'Items' { ItemDatabase { databaseAsset = ItemDatabaseAsset { usableItems = { { id = 4, name = "
          "'first', cooldown = 30 }, { id = 5, name = 'second' } } } } }");
    Spawn("return object 'More' { ItemDatabase { databaseAsset = ItemDatabaseAsset {} } }");
    ASSERT_TRUE(ItemDatabase::HasUsable(4));
    EXPECT_EQ(ItemDatabase::GetUsable(4)->name, "first");
    // An item starts out ready: with a cooldown of 30 its last use lies at -31, so more than the
    // cooldown has passed at time 0.
    EXPECT_EQ(ItemDatabase::GetUsable(4)->LastUseTime(), -31.0f);
    EXPECT_FALSE(ItemDatabase::HasEquipable(4));
}

// Saves keep ids: of two entries with one, a player would own the other.
TEST_F(ItemDatabaseTest, ACatalogueRefusesTwoEntriesWithOneID) {
    const auto fails = [](const std::string& text) {
        return testing::ThrowsMessage<ContentError>(testing::HasSubstr(text));
    };
    EXPECT_THAT(
        [&] {
            Load<Object>(R"(return ItemDatabaseAsset { equipableItems = {
            { id = 7, name = "iron_helmet" }, { id = 8, name = "steel_helmet" }, { id = 7, name = "copper_helmet" } } })");
        },
        fails("the equipable items 'iron_helmet' and 'copper_helmet' have the same id 7"));
    // Ids need to be unique only within one list, so a potion and a helmet may both have 7 and
    // this loads without an exception.
    Load<Object>(
        "return ItemDatabaseAsset { usableItems = { { id = 7, name = 'potion' } }, equipableItems = { { id = 7, "
        "name = 'helmet' } } }");
    EXPECT_THAT(
        [&] {
            Load<Object>(
                R"(return SkillDatabaseAsset { mageSkills = { { id = 2, name = "Fireball" }, { id = 2, name = "Storm" } } })");
        },
        fails("the Mage's skills 'Fireball' and 'Storm' have the same id 2"));
}

TEST_F(ItemDatabaseTest, WithoutItsCatalogueNoItemIsFound) {
    ExpectError("The item database has no catalogue");
    Spawn("return object 'Items' { ItemDatabase {} }");
    EXPECT_TRUE(ItemDatabase::Exists());
    EXPECT_EQ(ItemDatabase::FistsItem(), nullptr);
    EXPECT_FALSE(ItemDatabase::HasUsable(ItemDatabase::HealthPotionItemID()));
}

}
}
