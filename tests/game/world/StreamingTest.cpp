/*
 * Runs a five-tile row through the streaming classes and checks which tiles stand, where they
 * stand and what moves with them. A test builds its world with World(), moves the hero, and lets
 * frames run so that the streamer can load and drop tiles. The mover, the runtime objects and the
 * interiors hang on the same streamer or hero, so a shift of the origin shows in each of them.
 * Positions are therefore compared either with the current move or with something that moved too.
 * Two tests need no such world: the one on tile names and the one on terrain seams.
 */
#include "game/world/saving/PlayerRecords.h"
#include "game/world/saving/RuntimeObjectManager.h"
#include "game/world/scenes/ColliderStreamer.h"
#include "game/world/scenes/SceneCollection.h"
#include "game/world/scenes/SceneSplitManager.h"
#include "game/world/scenes/Streamer.h"
#include "game/world/scenes/TerrainNeighbours.h"
#include "game/world/scenes/WorldMover.h"

#include "engine/base/Text.h"
#include "engine/physics/Collider.h"
#include "engine/render/Terrain.h"
#include "support/EngineTest.h"

using namespace Velmorian;

namespace {

// Goes into the Lua text as well as the expected values. A tile reaches from its index times this
// to the next, so 1.5f * TILE is the middle of tile 1 and -1.5f * TILE the middle of tile -2.
constexpr float TILE = 100.0f;

/// A row of five tiles along x, from -2 to 2, each a root at its place; the tile at 2 has no file.
class StreamingTest : public GameTest {
protected:
    // The sources must be in place before World() spawns a streamer that asks for them. Paths are
    // lower case while scene and object keep the capital, so "Row_x-2" comes from scenes/row_x-2
    // and stands at x = -200.
    StreamingTest() {
        for (int x = -2; x <= 1; ++x) {
            const std::string name = fmt::format("Row_x{}", x);
            Assets::AddSource("scenes/" + ToLower(name),
                              fmt::format(R"(return scene "{0}" {{ object "{0}" {{ position = {{ {1}, 0, 0 }},
                                  SceneSplitManager {{ sceneName = "{0}" }}, StreamingDataCollector {{ id = "{0}" }} }} }})",
                                          name, float(x) * TILE));
        }
    }

    // Must run before Hero(), TheStreamer() or LoadedTiles(), which go through m_world. The one
    // range serves for loading and deloading alike, so a tile that falls out of reach starts its
    // half second of delay at once. One name carries ".lua", yet its tile is expected as plain
    // "Row_x1".
    void World(bool looping, float range = 1.0f) {
        m_world = &Spawn(fmt::format(R"(return object "World" {{
            object "Hero" {{ tag = "Player" }},
            object "Grid" {{ SceneCollection {{ prefixScene = "Row", names = {{ "Row_x-2", "Row_x-1", "Row_x0", "Row_x1.lua", "Row_x2" }},
                split = {{ true, false, false }}, size = {{ {0}, 0, 0 }}, lowest = {{ -2, 0, 0 }}, highest = {{ 2, 0, 0 }} }} }},
            object "Streamer" {{ tag = "SceneStreamer",
                Streamer {{ sceneCollection = ref "Grid", player = ref "Hero", looping = {1}, loadingRange = {{ {2}, 0, 0 }},
                    deloadingRange = {{ {2}, 0, 0 }}, destroyTileDelay = 0.5, sceneLoadWaitFrames = 0 }} }},
            object "Mover" {{ WorldMover {{ streamerMajor = ref "Streamer", tileRange = {{ 2, 2, 2 }} }} }},
            object "Objects" {{ RuntimeObjectManager {{ majorStreamer = ref "Streamer" }} }},
            object "Interiors" {{ tag = "ColliderStreamerManager", ColliderStreamerManager {{ player = ref "Hero" }} }},
        }})",
                                     TILE, looping, range));
    }

    GameObject& Hero() const { return *m_world->Find("Hero"); }
    Streamer& TheStreamer() const { return *m_world->Find("Streamer")->GetComponent<Streamer>(); }

    // Entries without a scene object are left out, so a tile that is still loading or has failed
    // does not count. The order is that of text, not of indices: "Row_x-1" comes before "Row_x-2",
    // and both before "Row_x0".
    std::vector<std::string> LoadedTiles() const {
        std::vector<std::string> names;
        for (const SceneSplit* split : TheStreamer().LoadedScenes())
            if (split->sceneGo) names.push_back(split->sceneName);
        std::ranges::sort(names);
        return names;
    }

    // Null until World() has run.
    GameObject* m_world = nullptr;
};

// An axis that the name lacks, or whose part is no number, gives 0; doubled underscores and a file
// ending do no harm.
TEST(TileNames, GiveTheIndicesOfTheirParts) {
    const std::vector<std::pair<std::string, TileKey>> cases{
        {"Scene_x-2_y0_z5.lua", {-2, 0, 5}},
        {"Scene_z3", {0, 0, 3}},
        {"Scene__x7__", {7, 0, 0}},
        {"Scene_xq_z1", {0, 0, 1}},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(SceneCollection::KeyOfName(name, "Scene"), key) << name;
}

// From tile 0 a range of one reaches -1 to 1. At -150 the hero is on tile -2, whose reach is -3 to
// -1; there is no -3, so two tiles remain.
TEST_F(StreamingTest, LoadsAroundThePlayerAndLetsFarTilesGoAfterTheDelay) {
    World(false);
    RunFor(1.0f);
    EXPECT_THAT(LoadedTiles(), testing::ElementsAre("Row_x-1", "Row_x0", "Row_x1"));
    EXPECT_GE(TheStreamer().LoadingProgress(), 1.0f);

    Hero().SetPosition({-1.5f * TILE, 0.0f, 0.0f});
    // Long enough for the new tile to arrive, but short of the 0.5 seconds after which the old
    // ones go.
    RunFor(0.3f);
    EXPECT_THAT(LoadedTiles(), testing::Contains("Row_x-2"));
    EXPECT_THAT(LoadedTiles(), testing::Contains("Row_x1")) << "not before the delay";
    RunFor(1.0f);
    EXPECT_THAT(LoadedTiles(), testing::ElementsAre("Row_x-1", "Row_x-2"));
}

// On tile 1 the streamer wants 0, 1 and 2. The failure of 2 must still count towards the progress,
// or it would stay below one and loading would never seem finished.
TEST_F(StreamingTest, ATileThatCannotLoadIsCountedAndTheQueueGoesOn) {
    World(false);
    Hero().SetPosition({1.5f * TILE, 0.0f, 0.0f});
    // Has to be announced, since the fixture fails a test for an error nobody expected. It also
    // makes the test fail if the tile is never asked for.
    ExpectError("Row_x2");
    RunFor(1.0f);
    EXPECT_THAT(LoadedTiles(), testing::ElementsAre("Row_x0", "Row_x1"));
    EXPECT_GE(TheStreamer().LoadingProgress(), 1.0f);
    EXPECT_FALSE(TheStreamer().IsLoading());
}

TEST_F(StreamingTest, ATileThatArrivesAfterItWasLetGoIsNotKeptTwice) {
    World(false);
    // The player goes missing while the first tiles load: everything is let go, the tile on its way too.
    RunFor(0.15f);
    // Without a load under way at this moment, the rest would pass without testing the late
    // arrival.
    ASSERT_TRUE(TheStreamer().IsLoading());
    TheStreamer().SetPlayer(nullptr);
    RunFor(0.5f);
    EXPECT_THAT(LoadedTiles(), testing::IsEmpty());
    TheStreamer().SetPlayer(&Hero());
    RunFor(1.0f);
    EXPECT_THAT(LoadedTiles(), testing::ElementsAre("Row_x-1", "Row_x0", "Row_x1"));
    std::map<std::string, int> copies;
    // Counts the tiles that really stand in the scenes, because a second copy could be missing
    // from the streamer's own list.
    for (const SceneSplitManager* tile : Scenes::FindAll<SceneSplitManager>()) ++copies[tile->Owner().GetName()];
    EXPECT_THAT(copies, testing::Each(testing::Pair(testing::_, 1)));
    // Each() also holds for an empty map, so the number of names is checked as well.
    EXPECT_EQ(copies.size(), 3u);
}

// Indices -2 to 2 make a period of five tiles, or 500 metres. Index 3 is thus 3 - 5 = -2, and that
// tile must stand at -200 + 500 = 300.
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
    // Taking off the current move gives the true place, whether or not the mover has shifted the
    // world on the way.
    EXPECT_FLOAT_EQ(wrapped->Position().x - TheStreamer().CurrentMove().x, 3.0f * TILE);
}

// With a range of two the first pass already wants the whole row, so the missing tile is announced
// before any frame runs.
TEST_F(StreamingTest, TheOriginShiftsByWholeTilesAndKeepsThePlayerOnHisTile) {
    World(false, 2.0f);
    ExpectError("Row_x2");
    RunFor(1.0f);
    Hero().SetPosition({1.5f * TILE, 0.0f, 0.0f});
    RunFor(1.0f);
    EXPECT_EQ(TheStreamer().CurrentMove(), Vec3(0.0f)) << "one tile is within the mover's range";

    WorldMover& mover = *WorldMover::GetInstance();
    // The argument is the tile that becomes the origin, and the move is its negative in metres.
    // Three tiles give -300, which takes the hero from 150 to -150 and Row_x1 from 100 to -200,
    // still 50 apart.
    mover.MoveWorld({3, 0, 0});
    EXPECT_EQ(mover.CurrentMove(), Vec3(-3.0f * TILE, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(Hero().Position().x, -1.5f * TILE);
    const GameObject* tile = Scenes::FindObject("Row_x1");
    ASSERT_TRUE(tile);
    EXPECT_FLOAT_EQ(Hero().Position().x - tile->Position().x, 0.5f * TILE) << "the tiles moved with him";

    const WorldMoverSaveData saved = mover.Save();
    // Empty data means no move, so this brings the hero back to 150; loading the saved data then
    // has a real shift to make.
    mover.Load({});
    EXPECT_FLOAT_EQ(Hero().Position().x, 1.5f * TILE);
    mover.Load(saved);
    EXPECT_EQ(mover.CurrentMove(), saved.currentMove);
    EXPECT_FLOAT_EQ(Hero().Position().x - tile->Position().x, 0.5f * TILE);
}

// The shed is loaded when the world has already moved by -300, so it must catch up on joining: 50
// - 300 = -250.
TEST_F(StreamingTest, AnObjectOfAnotherSceneThatJoinsAfterAShiftStandsWhereTheShiftPutsIt) {
    Assets::AddSource("scenes/shed",
                      R"(return scene "Shed" { object "Shed" { position = { 50, 0, 0 }, ObjectToMove {} } })");
    World(false, 2.0f);
    ExpectError("Row_x2");
    RunFor(0.5f);
    WorldMover& mover = *WorldMover::GetInstance();
    mover.MoveWorld({3, 0, 0});
    Scenes::LoadAsync("Shed", LoadMode::Additive);
    RunFor(0.5f);
    const GameObject* shed = Scenes::FindObject("Shed");
    ASSERT_TRUE(shed);
    EXPECT_FLOAT_EQ(shed->Position().x, 50.0f - 3.0f * TILE);
    // The tile is counted from the true origin and not from the last shift: the shed ends at 50 -
    // 500 = -450, not at 50 - 800.
    mover.MoveWorld({5, 0, 0});
    EXPECT_FLOAT_EQ(shed->Position().x, 50.0f - 5.0f * TILE) << "and follows the next";
}

// No frame runs here, so the shift must come from the call itself. Tile 2 is within the mover's
// range and its point returns unchanged; tile 5 is beyond, so the world moves by -500 and 550
// becomes 50.
TEST_F(StreamingTest, ASpawnPointFarOutShiftsTheWorldBeforeThePlayerComes) {
    World(false);
    WorldMover& mover = *WorldMover::GetInstance();
    EXPECT_EQ(mover.MoveSpawnPosition({2.5f * TILE, 1.0f, 0.0f}), Vec3(2.5f * TILE, 1.0f, 0.0f));
    EXPECT_EQ(mover.MoveSpawnPosition({5.5f * TILE, 1.0f, 0.0f}), Vec3(0.5f * TILE, 1.0f, 0.0f));
    EXPECT_EQ(TheStreamer().CurrentMove(), Vec3(-5.0f * TILE, 0.0f, 0.0f));
}

TEST_F(StreamingTest, AnObjectMadeInTheWorldIsKeptByTheTileWhereItLies) {
    World(false);
    RunFor(1.0f);
    const GameObject& bag = Load(R"(return object "Bag" {})");
    RuntimeObjectManager& objects = *m_world->Find("Objects")->GetComponent<RuntimeObjectManager>();

    GameObject& onTile = objects.InstantiateRuntimeObject(bag, {0.5f * TILE, 0.0f, 0.0f}, Quat());
    ASSERT_TRUE(onTile.Parent());
    EXPECT_EQ(onTile.Parent()->GetName(), "Row_x0");
    EXPECT_FLOAT_EQ(onTile.Position().x, 0.5f * TILE);

    // At -150 this lies on tile -2, outside the range of one around the hero, so there is no tile
    // to take it.
    GameObject& farOut = objects.InstantiateRuntimeObject(bag, {-1.5f * TILE, 0.0f, 0.0f}, Quat());
    EXPECT_FALSE(farOut.Parent()) << "its tile is not loaded";
}

// The hut's scene gives no position, so standing at the door shows that the streamer put it there.
TEST_F(StreamingTest, AnInteriorLoadsWhileThePlayerIsInsideAndMovesWithTheWorld) {
    Assets::AddSource("scenes/hut", R"(return scene "Hut" { object "Hut" { ColliderScene { sceneName = "Hut" } } })");
    World(false, 2.0f);
    ExpectError("Row_x2");
    // The door's trigger needs a collider on the hero to notice him.
    Hero().AddComponent<SphereCollider>();
    // Held by Ref, as is the hut, so that the checks can tell when the object has been destroyed;
    // a plain pointer would dangle.
    const Ref<GameObject> door = &Spawn(R"(return object "Door" { position = { 150, 0, 0 },
        BoxCollider { size = { 10, 10, 10 }, trigger = true }, ColliderStreamer { sceneName = "Hut", unloadTimer = 1 } })");
    RunFor(1.0f);

    Hero().SetPosition({150.0f, 0.0f, 0.0f});
    RunFor(1.0f);
    const Ref<GameObject> hut = Scenes::FindObject("Hut");
    ASSERT_TRUE(hut);
    EXPECT_EQ(hut->Position(), door->Position());

    WorldMover::GetInstance()->MoveWorld({3, 0, 0});
    EXPECT_EQ(hut->Position(), door->Position()) << "both moved with the world";
    EXPECT_FLOAT_EQ(door->Position().x, 150.0f - 3.0f * TILE);

    // Fifty metres off is well outside the ten metre box. Half a second later the one second timer
    // still runs; after one and a half it has run out.
    Hero().SetPosition(door->Position() + Vec3(50.0f, 0.0f, 0.0f));
    RunFor(0.5f);
    EXPECT_TRUE(hut) << "not before its timer";
    RunFor(1.0f);
    EXPECT_FALSE(hut);
}

// Samples run along x first, then z. West's last column meets East at (0 + 2) / 2 = 1, its last
// row meets North at (0 - 1) / 2 = -0.5, and the shared corner becomes (0 + 2 - 1) / 3. Samples
// off the seams keep their height.
TEST_F(StreamingTest, NeighbouringTerrainsMeetAlongTheirSeams) {
    // Three samples a side, two metres across; the eastern one is a step higher, and the northern one lower.
    GameObject& lands = Spawn(R"(return object "Lands" {
        object "West" { Terrain { heights = { 0, 0, 0, 0, 0, 0, 0, 0, 0 } } },
        object "East" { position = { 4, 0, 0 }, Terrain { heights = { 2, 2, 2, 2, 2, 2, 2, 2, 2 } } },
        object "North" { position = { 0, 0, 4 }, Terrain { heights = { -1, -1, -1, -1, -1, -1, -1, -1, -1 } } },
        object "Seams" { TerrainNeighbours {} },
    })");
    lands.Find("Seams")->GetComponent<TerrainNeighbours>()->SetNeighbours();
    const auto heights = [&](std::string_view name) {
        const auto samples = lands.Find(name)->GetComponent<Terrain>()->Heights();
        return std::vector<float>(samples.begin(), samples.end());
    };
    // Where all three meet, the corner is the mean of three.
    const auto third = testing::FloatEq(1.0f / 3.0f);
    EXPECT_THAT(heights("West"), testing::ElementsAre(0, 0, 1, 0, 0, 1, -0.5f, -0.5f, third));
    EXPECT_THAT(heights("East"), testing::ElementsAre(1, 2, 2, 1, 2, 2, third, 2, 2));
    EXPECT_THAT(heights("North"), testing::ElementsAre(-0.5f, -0.5f, third, -1, -1, -1, -1, -1, -1));
}

}
