#include "engine/ai/CreatureBrain.h"
#include "game/core/characters/Character.h"
#include "game/world/objects/DynamicCharacterSpawn.h"
#include "game/world/saving/ComponentRecords.h"
#include "game/world/saving/PlayerRecords.h"
#include "game/world/saving/SaveGameManager.h"
#include "game/world/saving/SaveSystem.h"
#include "game/world/scenes/SceneManager.h"
#include "game/world/scenes/WorldMover.h"
#include "game/world/scenes/WorldOffset.h"

#include "support/EngineTest.h"

using namespace Velmorian;

namespace {

using Respawn = DynamicCharacterSpawn::RespawnMode;

/// A glade with three grunts of 41 health, one of each respawn mode, and a walker who stands in for the player.
class SpawnerTest : public GameTest {
protected:
    enum Entry { EVERY_TIME, NEVER, AT_INTERVAL };
    static constexpr Vec3 FAR_AWAY{100, 0, 0};

    SpawnerTest() {
        Assets::AddSource("characters/test_grunt", R"(return object "Grunt" {
            GenericCharacter { stats = { maxHealth = 41, healthRegenRate = 1 } } })");
        Assets::AddSource("scenes/glade", R"(return scene "Glade" {
            object "State" { UniqueIDRegistry {}, SceneDataCollector { id = "glade" } },
            object "Walker" { tag = "Player", layer = "Player", position = { 100, 0, 0 },
                CharacterMover { radius = 0.4, height = 1.8, center = { 0, 0.9, 0 } } },
            require("lib/spawns").spawner { id = "grunts", spawn = 10, despawn = 20, combat = 5,
                { "test_grunt", name = "Every", respawn = "EveryTime", position = { 2, 0, 0 } },
                { "test_grunt", name = "Once", position = { 0, 0, 2 }, yaw = 90, keep_place = true },
                { "test_grunt", name = "Later", respawn = "AtInterval", after = 30, scatter = 3, heal = true },
            },
        })");
        Assets::AddSource("scenes/field", R"(return scene "Field" {})");
        Instantiate(*Assets::Load<GameObject>("boot/services"));
        SaveSystem::GetSaveGameManager()->CreateDefaultCharacterProfile();
        Travel("Glade");
    }

    void Travel(const std::string& scene) {
        SceneManager::Travel(scene, "");
        for (int frame = 0; frame < 100 && SceneManager::IsChangingScene(); ++frame) Tick();
        Tick(2);
    }

    static DynamicCharacterSpawn& Spawner() { return *Scenes::Find<DynamicCharacterSpawn>(); }
    static Character* Grunt(Entry entry) { return Spawner().CharacterOf(entry); }
    static int Spawned() { return static_cast<int>(Scenes::FindAll<Character>().size()); }

    /// Moves the walker, and lets the triggers see it.
    void WalkTo(Vec3 place) {
        Scenes::FindObject("Walker")->SetPosition(place);
        Tick();
    }
    void Visit() {
        WalkTo({});
        Tick(3);
    }
    void Leave() { WalkTo(FAR_AWAY); }

    ~SpawnerTest() override { SetWorldMoveSource(nullptr); }
};

TEST_F(SpawnerTest, TheyComeOneAFrameAndAnEntryNotYetReachedStaysAlive) {
    EXPECT_EQ(Spawned(), 0);
    WalkTo({});
    EXPECT_EQ(Spawned(), 1);
    EXPECT_EQ(Grunt(EVERY_TIME)->Owner().GetName(), "Every");
    EXPECT_EQ(Grunt(EVERY_TIME)->Owner().Position(), Vec3(2, 0, 0));

    // Gone before the others were made: they must not count as dead, the one that never returns least of all.
    Leave();
    EXPECT_FALSE(Spawner().IsSpawned());
    Tick();
    EXPECT_EQ(Spawned(), 0);
    Visit();
    ASSERT_EQ(Spawned(), 3);
    EXPECT_EQ(Grunt(NEVER)->Health(), 41);
    EXPECT_NEAR(Grunt(NEVER)->Owner().Forward().x, 1.0f, 1e-5f);
    EXPECT_LE(Length(Grunt(AT_INTERVAL)->Owner().Position()), 3.0f + 1e-4f);
}

TEST_F(SpawnerTest, TheDeadComeBackByTheirRespawnModes) {
    Visit();
    for (const Entry entry : {EVERY_TIME, NEVER, AT_INTERVAL}) Grunt(entry)->Kill();
    EXPECT_EQ(Spawner().Entries()[AT_INTERVAL].cooldown, 30.0f);

    // Only a later approach brings anyone back, and the cooldown runs whether or not the hero is near.
    struct Return {
        float after;
        bool every, once, later;
    };
    for (const Return& round : {Return{10, true, false, false}, Return{25, true, false, true}}) {
        Leave();
        RunFor(round.after);
        Visit();
        EXPECT_EQ(Grunt(EVERY_TIME) != nullptr, round.every) << round.after;
        EXPECT_EQ(Grunt(NEVER) != nullptr, round.once) << round.after;
        EXPECT_EQ(Grunt(AT_INTERVAL) != nullptr, round.later) << round.after;
    }
    EXPECT_EQ(Grunt(AT_INTERVAL)->Health(), 41);
}

TEST_F(SpawnerTest, WoundsAndDeathsOutlastAVisitElsewhere) {
    Visit();
    Grunt(NEVER)->Kill();
    // A forty-first of the maximum, which as a share times the maximum truncates to nothing.
    Grunt(EVERY_TIME)->SetHealth(1);
    Leave();
    Travel("Field");
    Travel("Glade");
    Visit();
    ASSERT_TRUE(Grunt(EVERY_TIME));
    EXPECT_EQ(Grunt(EVERY_TIME)->Health(), 1);
    EXPECT_FALSE(Grunt(NEVER));

    // Those that stood when the hero left stand where they were when he returns, before he comes near.
    Grunt(AT_INTERVAL)->Owner().SetPosition({-4, 0, 1});
    Travel("Field");
    Travel("Glade");
    EXPECT_FALSE(Spawner().IsSpawned());
    ASSERT_TRUE(Grunt(AT_INTERVAL));
    EXPECT_EQ(Grunt(AT_INTERVAL)->Owner().Position(), Vec3(-4, 0, 1));
    EXPECT_FALSE(Grunt(NEVER));
}

TEST_F(SpawnerTest, AStoredPlaceHoldsUnderAnotherOriginOffset) {
    Visit();
    Grunt(AT_INTERVAL)->Owner().SetPosition({-4, 0, 1});
    const auto record = Spawner().Save(SavePass::Active);
    Leave();

    // Restored after the world has been shifted 600 metres back east: the grunt stands at the same true place.
    static constexpr Vec3 SHIFT{-600, 0, 300};
    SetWorldMoveSource([] { return SHIFT; });
    Spawner().Load(*record);
    ASSERT_TRUE(Grunt(AT_INTERVAL));
    EXPECT_EQ(Grunt(AT_INTERVAL)->Owner().Position(), Vec3(-4, 0, 1) + SHIFT);
    const auto again = Spawner().Save(SavePass::Active);
    EXPECT_EQ(dynamic_cast<const DynamicCharacterSpawnSaveData&>(*again).position[AT_INTERVAL]->ToVector(),
              Vec3(-4, 0, 1));
}

TEST_F(SpawnerTest, OneLeftStandingComesBackToTheSameTruePlaceAfterTheOriginHasMoved) {
    static Vec3 move{0};
    SetWorldMoveSource([] { return move; });
    Visit();
    move = {-600, 0, 300};
    Grunt(NEVER)->Owner().SetPosition({3, 0, 3});
    Leave();
    move = {200, 0, -100};
    Visit();
    ASSERT_TRUE(Grunt(NEVER));
    EXPECT_EQ(Grunt(NEVER)->Owner().Position(), Vec3(803, 0, -397));
}

TEST_F(SpawnerTest, AStoredPlaceHoldsWhenAStreamedWorldsMoverShiftsTheOrigin) {
    Spawn(R"(return object "Mover" { WorldMover {} })");
    Visit();
    Grunt(AT_INTERVAL)->Owner().SetPosition({-4, 0, 1});
    const auto record = Spawner().Save(SavePass::Active);
    Leave();

    // The mover shifts the glade, spawner and all; the grunt comes back where he stood, not 600 metres off.
    static constexpr Vec3 SHIFT{-600, 0, 300};
    WorldMover::GetInstance()->Load({.currentMove = SHIFT});
    EXPECT_EQ(CurrentWorldMove(), SHIFT);
    Spawner().Load(*record);
    ASSERT_TRUE(Grunt(AT_INTERVAL));
    EXPECT_EQ(ToTruePosition(Grunt(AT_INTERVAL)->Owner().Position()), Vec3(-4, 0, 1));
}

TEST_F(SpawnerTest, ARecordShorterThanTheEntriesGivesTheRestFullHealth) {
    DynamicCharacterSpawnSaveData record;
    record.health = {20, 0};
    Spawner().Load(record);
    Visit();
    EXPECT_EQ(Grunt(EVERY_TIME)->Health(), 20);
    EXPECT_FALSE(Grunt(NEVER));
    EXPECT_EQ(Grunt(AT_INTERVAL)->Health(), 41);
}

TEST_F(SpawnerTest, ACreatureWithAMindOfItsOwnWakesASecondAfterItCame) {
    Assets::AddSource("characters/test_beast", R"(return object "Beast" {
        GenericCharacter { stats = { maxHealth = 60 } },
        CreatureBrain { enabled = false, navigationAgentEnabled = false } })");
    Assets::AddSource("scenes/den", R"(return scene "Den" {
        object "Walker" { tag = "Player", layer = "Player", position = { 100, 0, 0 },
            CharacterMover { radius = 0.4, height = 1.8, center = { 0, 0.9, 0 } } },
        require("lib/spawns").spawner { id = "beasts", spawn = 10, despawn = 20, combat = 5,
            { "test_beast", name = "Beast", position = { 2, 0, 0 } },
        },
    })");
    Travel("Den");
    WalkTo({});
    const auto brain = [] { return Spawner().CharacterOf(0)->Owner().GetComponent<CreatureBrain>(); };
    ASSERT_TRUE(Spawner().CharacterOf(0));
    Tick(50);
    EXPECT_FALSE(brain()->IsEnabled());
    EXPECT_FALSE(brain()->IsNavigationAgentEnabled());
    Tick(15);
    EXPECT_TRUE(brain()->IsEnabled());
    EXPECT_TRUE(brain()->IsNavigationAgentEnabled());

    // One taken away before its second has run out leaves nothing behind to wake, and each visit wakes its own.
    Leave();
    Visit();
    Tick(10);
    Leave();
    Tick(70);
    Visit();
    EXPECT_FALSE(brain()->IsEnabled());
    Tick(62);
    EXPECT_TRUE(brain()->IsEnabled());
}

}
