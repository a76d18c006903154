#include "game/world/saving/PlayerRecords.h"
#include "game/world/scenes/SceneCollection.h"
#include "game/world/scenes/Streamer.h"
#include "game/world/scenes/WorldMover.h"

#include "engine/base/Text.h"
#include "support/EngineTest.h"

using namespace Velmorian;

namespace {

constexpr float TILE = 100.0f;

/// A row of five tiles along x, from -2 to 2, each a root at its place; the tile at 2 has no file.
class StreamingTest : public GameTest {
protected:
    StreamingTest() {
        for (int x = -2; x <= 1; ++x) {
            const std::string name = fmt::format("Row_x{}", x);
            Assets::AddSource("scenes/" + ToLower(name),
                              fmt::format(R"(return scene "{0}" {{ object "{0}" {{ position = {{ {1}, 0, 0 }},
                                  SceneSplitManager {{ sceneName = "{0}" }} }} }})",
                                          name, float(x) * TILE));
        }
    }

    void World(bool looping, float range = 1.0f) {
        m_world = &Spawn(fmt::format(R"(return object "World" {{
            object "Hero" {{ tag = "Player" }},
            object "Grid" {{ SceneCollection {{ prefixScene = "Row", names = {{ "Row_x-2", "Row_x-1", "Row_x0", "Row_x1.lua", "Row_x2" }},
                split = {{ true, false, false }}, size = {{ {0}, 0, 0 }}, lowest = {{ -2, 0, 0 }}, highest = {{ 2, 0, 0 }} }} }},
            object "Streamer" {{ tag = "SceneStreamer",
                Streamer {{ sceneCollection = ref "Grid", player = ref "Hero", looping = {1}, loadingRange = {{ {2}, 0, 0 }},
                    deloadingRange = {{ {2}, 0, 0 }}, destroyTileDelay = 0.5, sceneLoadWaitFrames = 0 }} }},
            object "Mover" {{ WorldMover {{ streamerMajor = ref "Streamer", tileRange = {{ 2, 2, 2 }} }} }},
        }})",
                                     TILE, looping, range));
    }

    GameObject& Hero() const { return *m_world->Find("Hero"); }
    Streamer& TheStreamer() const { return *m_world->Find("Streamer")->GetComponent<Streamer>(); }

    std::vector<std::string> LoadedTiles() const {
        std::vector<std::string> names;
        for (const SceneSplit* split : TheStreamer().LoadedScenes())
            if (split->sceneGo) names.push_back(split->sceneName);
        std::ranges::sort(names);
        return names;
    }

    GameObject* m_world = nullptr;
};

TEST(TileNames, GiveTheIndicesOfTheirParts) {
    const std::vector<std::pair<std::string, TileKey>> cases{
        {"Scene_x-2_y0_z5.lua", {-2, 0, 5}},
        {"Scene_z3", {0, 0, 3}},
        {"Scene__x7__", {7, 0, 0}},
        {"Scene_xq_z1", {0, 0, 1}},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(SceneCollection::KeyOfName(name, "Scene"), key) << name;
}

TEST_F(StreamingTest, LoadsAroundThePlayerAndLetsFarTilesGoAfterTheDelay) {
    World(false);
    RunFor(1.0f);
    EXPECT_THAT(LoadedTiles(), testing::ElementsAre("Row_x-1", "Row_x0", "Row_x1"));
    EXPECT_GE(TheStreamer().LoadingProgress(), 1.0f);

    Hero().SetPosition({-1.5f * TILE, 0.0f, 0.0f});
    RunFor(0.3f);
    EXPECT_THAT(LoadedTiles(), testing::Contains("Row_x-2"));
    EXPECT_THAT(LoadedTiles(), testing::Contains("Row_x1")) << "not before the delay";
    RunFor(1.0f);
    EXPECT_THAT(LoadedTiles(), testing::ElementsAre("Row_x-1", "Row_x-2"));
}

TEST_F(StreamingTest, ATileThatCannotLoadIsCountedAndTheQueueGoesOn) {
    World(false);
    Hero().SetPosition({1.5f * TILE, 0.0f, 0.0f});
    ExpectError("Row_x2");
    RunFor(1.0f);
    EXPECT_THAT(LoadedTiles(), testing::ElementsAre("Row_x0", "Row_x1"));
    EXPECT_GE(TheStreamer().LoadingProgress(), 1.0f);
    EXPECT_FALSE(TheStreamer().IsLoading());
}

TEST_F(StreamingTest, ALoopingGridPutsEachRepeatedTileAWholePeriodAway) {
    World(true);
    Hero().SetPosition({1.5f * TILE, 0.0f, 0.0f});
    ExpectError("Row_x2");
    RunFor(1.0f);
    // Beyond the highest index the grid starts again: the tile at 2 is missing, and 3 is the lowest tile again.
    Hero().SetPosition({2.5f * TILE, 0.0f, 0.0f});
    RunFor(1.0f);
    const GameObject* wrapped = Scenes::FindObject("Row_x-2");
    ASSERT_TRUE(wrapped);
    EXPECT_FLOAT_EQ(wrapped->Position().x - TheStreamer().CurrentMove().x, 3.0f * TILE);
}

TEST_F(StreamingTest, TheOriginShiftsByWholeTilesAndKeepsThePlayerOnHisTile) {
    World(false, 2.0f);
    ExpectError("Row_x2");
    RunFor(1.0f);
    Hero().SetPosition({1.5f * TILE, 0.0f, 0.0f});
    RunFor(1.0f);
    EXPECT_EQ(TheStreamer().CurrentMove(), Vec3(0.0f)) << "one tile is within the mover's range";

    WorldMover& mover = *WorldMover::GetInstance();
    mover.MoveWorld({3, 0, 0});
    EXPECT_EQ(mover.CurrentMove(), Vec3(-3.0f * TILE, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(Hero().Position().x, -1.5f * TILE);
    const GameObject* tile = Scenes::FindObject("Row_x1");
    ASSERT_TRUE(tile);
    EXPECT_FLOAT_EQ(Hero().Position().x - tile->Position().x, 0.5f * TILE) << "the tiles moved with him";

    const WorldMoverSaveData saved = mover.Save();
    mover.Load({});
    EXPECT_FLOAT_EQ(Hero().Position().x, 1.5f * TILE);
    mover.Load(saved);
    EXPECT_EQ(mover.CurrentMove(), saved.currentMove);
    EXPECT_FLOAT_EQ(Hero().Position().x - tile->Position().x, 0.5f * TILE);
}

TEST_F(StreamingTest, ASpawnPointFarOutShiftsTheWorldBeforeThePlayerComes) {
    World(false);
    WorldMover& mover = *WorldMover::GetInstance();
    EXPECT_EQ(mover.MoveSpawnPosition({2.5f * TILE, 1.0f, 0.0f}), Vec3(2.5f * TILE, 1.0f, 0.0f));
    EXPECT_EQ(mover.MoveSpawnPosition({5.5f * TILE, 1.0f, 0.0f}), Vec3(0.5f * TILE, 1.0f, 0.0f));
    EXPECT_EQ(TheStreamer().CurrentMove(), Vec3(-5.0f * TILE, 0.0f, 0.0f));
}

}
