/*
 * Plays the real hero in a small scene and checks what travelling, saving and loading do to him,
 * along with a gate, a pond and a camera pan. The fixture builds the scene, starts the services,
 * puts in a fake cloud store and travels to the slab, and each later trip or load replaces the
 * hero with a new one. The save tests damage a save at different depths: raw bytes, values inside
 * a well-formed stream, and fields of the decoded state. Loading runs over many frames, so a test
 * runs several seconds before it looks at a restored hero, or stops early on purpose to look
 * behind the loading screen.
 */
#include "PlainNrbfReader.h"
#include "SaveDamage.h"
#include "engine/storage/Files.h"
#include "engine/storage/Nrbf.h"
#include "game/core/characters/Buffs.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClass.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/items/Inventory.h"
#include "game/core/items/ItemContainer.h"
#include "game/core/items/UsableItem.h"
#include "game/player/horse/HorseManager.h"
#include "game/player/root/PlayerController.h"
#include "game/world/objects/Door.h"
#include "game/world/objects/EnvironmentScripts.h"
#include "game/world/objects/WaterVolume.h"
#include "game/world/saving/DataSerializer.h"
#include "game/world/saving/PlayerRecords.h"
#include "game/world/saving/SaveGameManager.h"
#include "game/world/saving/SaveState.h"
#include "game/world/saving/SaveSystem.h"
#include "game/world/scenes/SceneManager.h"

#include "engine/dialogue/Dialogue.h"
#include "support/EngineTest.h"

using namespace Velmorian;

namespace {

// Stands in for the cloud store: it counts the pushes and can be told to own the gate's key.
// Written values are dropped, and an int reads back as the caller's default.
struct FakeCloud final : ICloudStorage {
    bool ownsKeys = false;
    int pushes = 0;

    bool IsAvailable() const override { return true; }
    void Save() override { ++pushes; }
    void Update() override {}
    void SetBool(std::string_view, bool) override {}
    void SetInt(std::string_view, int) override {}
    bool GetBool(std::string_view key, bool) const override { return ownsKeys && key == "Pass"; }
    int GetInt(std::string_view, int defaultValue) const override { return defaultValue; }
};

/// The real hero on a slab beside a pond and a gate.
class HeroSceneTest : public GameTest {
protected:
    HeroSceneTest() {
        Assets::AddSource("scenes/slab", R"(return scene "Slab" {
            require "lib/game_scene" { id = "slab", testing = true },
            object "Floor" { position = { 0, -0.5, 0 }, BoxCollider { size = { 20, 1, 20 } } },
            object "Pond Floor" { position = { 30, -4.5, 0 }, BoxCollider { size = { 10, 1, 20 } } },
            require("lib/water").volume { id = "pond", surface = { 35, -0.7, 0 }, size = { 20, 6, 20 } },
            require("lib/doors").gate { id = "gate", key = "Pass", position = { 0, 0, 8 } },
        })");
        Instantiate(*Assets::Load<GameObject>("boot/services"));
        Saves().CreateDefaultCharacterProfile();
        auto cloud = std::make_unique<FakeCloud>();
        // The plain pointer is taken before the move, since the save system owns the store
        // afterwards. It stays valid only while that store isn't replaced.
        m_cloud = cloud.get();
        SaveSystem::SetCloudStorage(std::move(cloud));
        Travel();
    }

    void Travel() {
        SceneManager::Travel("Slab", "");
        // Four seconds cover the loading screen and the hero's return to control. Travelling to
        // the scene he is already in builds it anew.
        RunFor(4);
    }

    /// A save with a buff, a bag and a horse in it.
    SaveSystem::Header SaveABusyGame() {
        Hero().CurrentClass()->AddBuff(std::make_shared<PowerBuff>());
        Hero().GetInventory().CreateLootBag().AddUsableItem(Hero().CurrentClass()->primaryUsable->id, 2);
        HorseManager::SummonHorse("mounts/bay_horse", {4, 0, 0}, Quat());
        RunFor(1);
        SaveSystem::SaveGame("Sound");
        return Saves().GetSaveGame(0);
    }

    // Looks the hero up on each call, because a trip or a load destroys the old one. A reference
    // kept across either would dangle.
    static PlayerController& Hero() { return PlayerController::Required(); }
    static SaveGameManager& Saves() { return *SaveSystem::GetSaveGameManager(); }

    FakeCloud* m_cloud = nullptr;
};

TEST_F(HeroSceneTest, AStrongHeroArrivesAtFullHealthWithThePotionsWhereTheyWere) {
    PlayerClass& before = *Hero().CurrentClass();
    // Kept as a yardstick: a hero whose health was cut to the limit of a fresh character would end
    // near this number.
    const int healthAtLevelOne = before.Stats().MaxHealth();
    Hero().GetCharacter().SetLevel(20);
    before.Attributes().SetVitality(40);
    // The maximum is recalculated from level and vitality here. Without this the next line would
    // fill him up only to the old maximum.
    before.CalculateStats(Hero().GetCharacter());
    before.SetHealth(before.Stats().MaxHealth());
    // The swap puts the two potions the other way round from the default, so a slot that is merely
    // filled again with its default would be noticed.
    std::swap(before.primaryUsable, before.secondaryUsable);
    const int health = before.Health();
    const UsableItem* primary = before.primaryUsable;
    ASSERT_GT(health, 2 * healthAtLevelOne);

    SceneManager::Travel("Slab", "");
    // Stops while the loading screen is still up. The assertion below confirms it, so the health
    // is checked before the hero can do anything.
    RunFor(0.5f);
    ASSERT_TRUE(SceneManager::IsChangingScene() && !Hero().IsControllable());
    EXPECT_EQ(Hero().CurrentClass()->Health(), health);
    EXPECT_EQ(Hero().CurrentClass()->primaryUsable, primary);
}

TEST_F(HeroSceneTest, AFailedOverwriteChangesNeitherTheFileNorTheList) {
    Dialogue::SetActorField("Miller", "HasLetter", true);
    SaveSystem::SaveGame("Good");
    const auto save = Saves().GetSaveGame(0);
    // A copy by value: the shared header could change during the overwrite, and then the checks
    // would compare it with itself.
    const SaveGame before = *save;
    const Bytes bytes = ReadFile(save->SavePath());
    // From here the live game and the file disagree, so the load at the end shows which of the two
    // was kept.
    Dialogue::SetActorField("Miller", "HasLetter", false);
    // Lets time pass, so that an overwrite which touched the time played or the timestamp would
    // change them visibly.
    RunFor(1);

    // A folder stands where the save's temporary file has to be written, so the write fails before
    // the real file is reached.
    CreateFolder(save->SavePath() + ".tmp");
    ExpectError(save->SavePath() + ".tmp");
    ExpectError("Could not serialize SaveState at path: " + save->SavePath());
    ExpectError("Could not save the game as \"Bad\": the file could not be written");
    EXPECT_FALSE(SaveSystem::SaveGame(save, "Bad"));
    EXPECT_EQ(save->Title(), "Good");
    EXPECT_EQ(save->Timestamp(), before.Timestamp());
    EXPECT_EQ(save->TimePlayed(), before.TimePlayed());
    EXPECT_EQ(ReadFile(save->SavePath()), bytes);
    EXPECT_EQ(m_cloud->pushes, 2) << "the cloud store is pushed either way";

    SaveSystem::LoadLastSaveGame();
    RunFor(4);
    EXPECT_TRUE(Dialogue::ActorField("Miller", "HasLetter"));
}

TEST_F(HeroSceneTest, AQuickLoadGivesTheRestoredHeroNoFrameOfControlBehindTheLoadingScreen) {
    SaveSystem::QuickSave();
    // The Ref empties when the old hero is destroyed. The loop uses that to tell the restored hero
    // from the one who is still there when loading begins.
    const Ref<PlayerController> before = &Hero();
    SaveSystem::QuickLoad();
    int framesWithControl = 0;
    bool restored = false;
    // The bound of 1000 frames keeps a load that never ends from hanging the run, and the
    // assertion after the loop reports it.
    for (int frame = 0; frame < 1000 && SceneManager::IsChangingScene(); ++frame) {
        Tick();
        const PlayerController* hero = PlayerController::GetInstance();
        if (!hero || before) continue;
        restored = restored || hero->IsFullyInitialized();
        if (SceneManager::IsChangingScene() && hero->IsControllable()) ++framesWithControl;
    }
    ASSERT_FALSE(SceneManager::IsChangingScene());
    // Without this the zero below would prove nothing, as it would also hold if no restored hero
    // had been seen during the load.
    EXPECT_TRUE(restored);
    EXPECT_EQ(framesWithControl, 0);
    EXPECT_TRUE(Hero().IsControllable());
}

TEST_F(HeroSceneTest, NothingIsSavedOrLoadedBehindTheLoadingScreen) {
    SaveSystem::QuickSave();
    SceneManager::Travel("Slab", "");
    // The loading screen is up now, so both calls must do nothing: the count stays at the one save
    // made before the trip, and no load begins.
    SaveSystem::QuickSave();
    SaveSystem::QuickLoad();
    EXPECT_EQ(Saves().SaveGameCount(), 1);
    EXPECT_FALSE(SaveSystem::IsLoadingGame());
}

TEST_F(HeroSceneTest, TheBytesOfAPlayedSaveCanBeDamagedAtWill) {
    const Bytes save = ReadFile(SaveABusyGame()->SavePath());
    EXPECT_NO_THROW(PlainNrbf::Read(save)) << "another program can read it";
    // Truncation and random changes work on the raw bytes, so most of this damage has to be caught
    // by the reader itself.
    ExpectEveryTruncationRefused(save);
    ExpectMutantsRefusedOrSound(save, 2000);
}

/// Keeps the stream well-formed, so that the damage gets past the reader and reaches the game.
Bytes WithAbsurdValues(ByteView save, RandomStream& random) {
    constexpr std::array INTEGERS = {-1, -2, 0, 1, 2, 31, 255, INT32_MAX, INT32_MIN};
    constexpr std::array FLOATS = {0.0f, -1.0f, 9e6f, -3e38f, 3e38f, INFINITE};
    constexpr std::array TEXTS = {"", "characters/player", "items/loot_bag", "avatars/overlays/paint", "../x", "pond"};
    // The upper end of Range() is exclusive, so the result is a valid index, and oneIn(6) holds
    // for one number in six.
    const auto pick = [&](const auto& list) { return list[random.Range(0, int(list.size()))]; };
    const auto oneIn = [&](int count) { return random.Range(0, count) == 0; };

    NrbfGraph graph = ReadNrbf(save);
    for (NrbfNode& node : graph.nodes) {
        // The scene's name is left alone, so that the damaged save still leads to the slab on
        // which the checks rely.
        if (node.kind == NrbfNode::Kind::String && node.bytes != "Slab" && oneIn(6)) node.bytes = pick(TEXTS);
        // Halving the values leaves an array that can still be written but is shorter than the
        // game put there.
        if (node.kind == NrbfNode::Kind::Array && oneIn(12)) node.values.resize(node.values.size() / 2);
        if (node.kind == NrbfNode::Kind::Record && node.values.size() == 1) continue;  // spares the enumerations
        for (NrbfValue& value : node.values) {
            if (std::holds_alternative<int>(value) && oneIn(10)) value = pick(INTEGERS);
            if (std::holds_alternative<float>(value) && oneIn(40)) value = pick(FLOATS);
            // The new value is itself a coin toss, so about one flag in six really changes: a
            // third are picked, and half of those already hold the result.
            if (std::holds_alternative<bool>(value) && oneIn(3)) value = oneIn(2);
            // Replaces a reference to another node with an empty value, so the game meets missing
            // objects as well as odd numbers.
            if (std::holds_alternative<NrbfNodeId>(value) && oneIn(60)) value = {};
        }
    }
    return WriteNrbf(graph);
}

TEST_F(HeroSceneTest, ASaveFullOfAbsurdValuesStillFinishesLoading) {
    const auto save = SaveABusyGame();
    const Bytes sound = ReadFile(save->SavePath());

    // The fixed seed gives the same 250 saves in each run, so the index printed by a failed check
    // is enough to find its save again.
    RandomStream random(3);
    int restored = 0;
    for (int i = 0; i < 250; ++i) {
        // Each round starts from the sound bytes, so damage doesn't pile up from one save to the
        // next.
        WriteFile(save->SavePath(), WithAbsurdValues(sound, random));
        // A trial read comes first. A save that the manager refuses is skipped, and only one it
        // accepts is loaded into the running game, where it must then finish.
        if (!Saves().LoadGame(*save)) continue;
        ++restored;
        SaveSystem::LoadGame(save);
        RunFor(7, 0.1f);
        ASSERT_FALSE(SaveSystem::IsLoadingGame()) << i;
        ASSERT_TRUE(Hero().IsFullyInitialized()) << i;
        ASSERT_THAT(Hero().GetCharacter().Level(), testing::AllOf(testing::Ge(1), testing::Le(30))) << i;
        ASSERT_GE(Hero().CurrentClass()->Health(), 1) << i;
        ASSERT_GE(Hero().GetInventory().Gold(), 0) << i;
        // The slab's top is at 0 and the pond floor's at -4.5 + 0.5 = -4, so a hero below -6 has
        // fallen past both.
        ASSERT_GT(Hero().Owner().Position().y, -6.0f) << i << ": the hero stands on the slab or swims in the pond";
    }
    // Guards against an empty success: if nearly every save were refused, the checks in the loop
    // would hardly run.
    EXPECT_GT(restored, 20);
}

TEST_F(HeroSceneTest, WhatASaveRestoresIsHeldToWhatPlayCanProduce) {
    const auto save = SaveABusyGame();
    const auto state = Saves().LoadGame(*save);
    // The decoded state is changed and written back through the serializer, so the file is
    // well-formed and only its values are out of bounds.
    PlayerStorage& record = *state->playerStorage;
    record.level = 9999;
    record.experience = -5;
    record.position = {2, -5000, 3};
    // Pitch 80, yaw 30 and roll 10: only the yaw may survive, which the checks for an upright hero
    // and for 30 degrees confirm.
    record.rotation = Euler(80, 30, 10);
    record.inventorySaveData->gold = -100;
    PlayerClassSaveData& warrior = *record.warriorSaveData;
    warrior.strength = INT32_MAX;
    warrior.vitality = -7;
    warrior.attributePoints = INT32_MAX;
    warrior.health = 0;
    warrior.energy = -3;
    ASSERT_TRUE(DataSerializer::Save(*save, *state));

    SaveSystem::LoadGame(save);
    RunFor(7, 0.1f);
    const PlayerCharacter& character = Hero().GetCharacter();
    const PlayerClass& restored = Hero().ClassManager().GetPlayerClass(PlayerClassType::Warrior);
    EXPECT_EQ(character.Level(), character.MaxLevel());
    EXPECT_EQ(character.Experience(), 0);
    EXPECT_EQ(Hero().GetInventory().Gold(), 0);
    EXPECT_LE(restored.Attributes().Strength(), 200);
    EXPECT_EQ(restored.Attributes().Vitality(), 0);
    // The points are limited to what levelling can give. With the maximum of 30 that is 29
    // level-ups times the points for each, as level 1 gives none.
    EXPECT_EQ(restored.AttributePoints(), (character.MaxLevel() - 1) * character.AttributePointsPerLevel());
    EXPECT_NEAR(Hero().Owner().Position().y, 0.0f, 0.2f) << "on the slab, not falling under it";
    EXPECT_NEAR(Dot(Hero().Owner().Rotation() * UP, UP), 1.0f, 1e-3f) << "upright, facing the way it did";
    EXPECT_NEAR(YawOf(Hero().Owner().Forward()), 30.0f, 1.0f);
    for (const char* held : {"level of 9999 is out of range, and is taken as 30", "health of 0", "energy of -3"})
        EXPECT_TRUE(WasLogged(held)) << held;
}

TEST_F(HeroSceneTest, AGateOpensToItsKeyAndStaysUnlocked) {
    Scenes::Find<WorldMapGate>()->Interact();
    EXPECT_EQ(Scenes::Find<WorldMapGate>()->State(), DoorState::Closed);

    m_cloud->ownsKeys = true;
    // The gate asks for its key again at each use, so the same call that failed above now opens
    // it.
    Scenes::Find<WorldMapGate>()->Interact();
    RunFor(1.5f);
    EXPECT_EQ(Scenes::Find<WorldMapGate>()->State(), DoorState::Open);

    // The key is taken away before the trip, so the gate can be unlocked afterwards only because
    // that was remembered. Being open isn't carried over: it comes back closed.
    m_cloud->ownsKeys = false;
    Travel();
    EXPECT_EQ(Scenes::Find<WorldMapGate>()->State(), DoorState::Closed);
    EXPECT_FALSE(Scenes::Find<WorldMapGate>()->IsLocked());
}

TEST_F(HeroSceneTest, WaterKnowsItsDepthAndWhereASwimmerFits) {
    const WaterVolume& pond = *Scenes::Find<WaterVolume>();
    // The depth is the surface at -0.7 less the floor's top at -4, which is 3.3. The height of 99
    // in the query plays no part.
    EXPECT_NEAR(pond.GetWaterDepth({30, 99, 0}), 3.3f, 1e-3f);
    // The pond reaches from x = 25 to 45 but its floor only to 35, so at 40 there is water with no
    // ground under it. At x = 0 there is no water, and the answer is -1.
    EXPECT_EQ(pond.GetWaterDepth({40, 0, 0}), INFINITE);
    EXPECT_EQ(pond.GetWaterDepth({0, 0, 0}), -1.0f);

    EXPECT_TRUE(pond.SampleWater({30, 0, 0}, {0, 0.9f, 0}, 1.8f, 0.4f));
    EXPECT_FALSE(pond.SampleWater({30, 0, 0}, {0, -1.5f, 0}, 1.8f, 0.4f)) << "it touches the floor";
    // With no floor at x = 40, only the volume's own height of 6 can refuse a body 10 high.
    EXPECT_FALSE(pond.SampleWater({40, 0, 0}, {}, 10.0f, 0.4f)) << "it reaches below the box";
}

}

// A pan takes away the hero's control and camera and must hand them back whether it ends by its
// event, by its time limit or by being destroyed halfway.
TEST_F(HeroSceneTest, ACameraPanGivesTheHeroBackHisViewHoweverItEnds) {
    enum class End { Event, Time, Gone };
    for (const End end : {End::Event, End::Time, End::Gone}) {
        // Held by a Ref because one of the endings destroys the object while the test still refers
        // to it.
        const Ref<GameObject> pan = &Spawn(R"(return object "Pan" {
            CameraPan { maxDuration = 3, cameraPrfab = object "Pan Camera" { Camera {} } } })");
        pan->GetComponent<CameraPan>()->PlayCameraPan();
        RunFor(0.5f);
        ASSERT_FALSE(Hero().IsControllable());
        ASSERT_FALSE(Hero().GetCamera().IsActiveSelf());
        ASSERT_TRUE(pan->Children().front()->IsActive());

        // Only half a second of the three has passed, so the time limit can't be what ends the pan
        // in this case.
        if (end == End::Event) pan->SendMessage("OnCameraPanFinished");
        // With the 0.5 s already run this makes 3.5 s, past the limit of 3, and no event is sent.
        if (end == End::Time) RunFor(3);
        if (end == End::Gone) Destroy(pan.Get());
        RunFor(0.1f);
        EXPECT_TRUE(Hero().IsControllable()) << int(end);
        EXPECT_TRUE(Hero().GetCamera().IsActiveSelf()) << int(end);
        EXPECT_TRUE(Hero().UI()->IsActiveSelf()) << int(end);
        // Clears the pan away, so that the next round starts with the hero in control and only its
        // own pan in the scene.
        Destroy(pan.Get());
        RunFor(0.1f);
    }
}
