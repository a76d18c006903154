/*
 * Tests how fast travel points are unlocked, saved and loaded, and how areas and scenes switch
 * travel off. The points live in one FastTravelDatabase reached through static calls, while the
 * permission to travel is a static flag on PlayerController. Triggers change both when a walker is
 * put inside them, so the tests place a walker, run two frames, and then read the unlocked names
 * or the flag.
 */
#include "game/world/scenes/FastTravel.h"
#include "game/player/root/PlayerController.h"
#include "game/world/saving/SaveState.h"

#include "support/EngineTest.h"

using namespace Velmorian;

namespace {

/// A database of three points, two of which share an id, beside a walker who stands in for the player.
class FastTravelTest : public GameTest {
protected:
    FastTravelTest() {
        // The asset has to be registered before the database that names it is spawned.
        Assets::AddSource("test/travel", R"(return FastTravelDatabaseAsset { fastTravelPoints = {
            { id = 7, groupID = 0, name = "Mill" }, { id = 7, groupID = 0, name = "Ford" },
            { id = 9, groupID = 1, name = "Tower", startUnlocked = true } } })");
        Spawn(R"(return object "Services" { FastTravelDatabase { database = "test/travel" } })");
        PlayerController::SetAllowFastTravel(true);
    }
    // The permission is static and outlives the test's scene, so it is put back for whatever test
    // runs next in this process.
    ~FastTravelTest() override { PlayerController::SetAllowFastTravel(true); }

    static std::string Unlocked() {
        std::string names;
        // Names come in group order and then in the order of the group, each followed by a space,
        // so an expected text is "Mill Tower " with the space at its end.
        for (const int group : {0, 1})
            for (const FastTravelPoint* point : FastTravelDatabase::GetFastTravelPointsByGroup(group))
                if (point->IsUnlocked()) names += point->GetName() + " ";
        return names;
    }

    GameObject& Walker(std::string_view tag) {
        // Starts at x = 50, clear of the triggers that the tests put around 0 and 20, so nothing
        // fires before the first Step().
        return Spawn(fmt::format(R"(return object "Walker" {{ tag = "{}", layer = "Player", position = {{ 50, 0, 0 }},
            CharacterMover {{ radius = 0.4, height = 1.8, center = {{ 0, 0.9, 0 }} }} }})",
                                 tag));
    }
    void Step(GameObject& walker, Vec3 place) {
        walker.SetPosition(place);
        Tick(2);
    }
};

TEST_F(FastTravelTest, AnIdUnlocksTheFirstPointThatHasItAndLoadingOnlyUnlocks) {
    EXPECT_EQ(Unlocked(), "Tower ");
    EXPECT_EQ(FastTravelDatabase::GetFastTravelPointsByGroup(0).size(), 2u);
    EXPECT_TRUE(FastTravelDatabase::GetFastTravelPointsByGroup(-1).empty());
    FastTravelDatabase::UnlockFastTravelPoint(7);
    // No point has the id 8, and the call changes nothing.
    FastTravelDatabase::UnlockFastTravelPoint(8);
    EXPECT_EQ(Unlocked(), "Mill Tower ");

    SaveState saved;
    FastTravelDatabase::Save(saved);
    ASSERT_TRUE(saved.fastTravelSaveData);
    // Ids are saved, not names. Mill is stored as 7, which on loading stands for the first point
    // with that id again.
    EXPECT_EQ(saved.fastTravelSaveData->unlockedFastTravelPoints, (std::vector<int>{7, 9}));

    // A save that lists fewer points leaves the others open, and one that lists an unknown id is no harm.
    SaveState older;
    older.fastTravelSaveData = std::make_shared<FastTravelSaveData>();
    older.fastTravelSaveData->unlockedFastTravelPoints = {9, 40};
    FastTravelDatabase::Load(older);
    // A state without travel data is accepted and leaves the points as they are.
    FastTravelDatabase::Load(SaveState());
    EXPECT_EQ(Unlocked(), "Mill Tower ");
}

TEST_F(FastTravelTest, OnlyThePlayerUnlocksAndAnAreaForbidsTravelUntilHeLeavesIt) {
    Spawn(
        R"(return object "Mill Stone" { SphereCollider { radius = 3, trigger = true }, FastTravelTrigger { fastTravelPointID = 7 } })");
    Spawn(R"(return object "Camp" { position = { 20, 0, 0 }, BoxCollider { size = { 6, 6, 6 }, trigger = true },
        DisableFastTravelInArea {} })");
    // The stranger has the hero's layer and shape and differs only in his tag, so the tag alone
    // decides below.
    GameObject& stranger = Walker("Untagged");
    Step(stranger, {0, 0, 0});
    Step(stranger, {20, 0, 0});
    EXPECT_EQ(Unlocked(), "Tower ");
    EXPECT_TRUE(PlayerController::AllowFastTravel());

    GameObject& hero = Walker("Player");
    Step(hero, {0, 0, 0});
    EXPECT_EQ(Unlocked(), "Mill Tower ");
    GameObject& scene = Spawn(R"(return object "Arena" { DisableFastTravelInScene {} })");
    Step(hero, {20, 0, 0});
    EXPECT_FALSE(PlayerController::AllowFastTravel());
    Step(hero, {50, 0, 0});
    // The permission is a single flag, not a count of the reasons against it, so whichever script
    // writes last wins: leaving the camp sets it to true although the arena still stands.
    EXPECT_TRUE(PlayerController::AllowFastTravel()) << "leaving the area allows it even in a scene that forbids it";
    Destroy(scene);
    Tick();
    EXPECT_TRUE(PlayerController::AllowFastTravel());
}

TEST_F(FastTravelTest, ASecondDatabaseGivesWayToTheFirst) {
    FastTravelDatabase::UnlockFastTravelPoint(7);
    Spawn(R"(return object "Later" { FastTravelDatabase { database = "test/travel" } })");
    EXPECT_EQ(Unlocked(), "Mill Tower ") << "the first keeps its state";
    // No frame has run since the second was spawned, so it must already have been dropped while it
    // was being set up.
    EXPECT_EQ(Scenes::FindAll<FastTravelDatabase>().size(), 1u);
}

}
