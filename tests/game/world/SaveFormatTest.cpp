/*
 * Builds one save in memory that holds many kinds of record, writes it, and checks the bytes from
 * several sides. They are read back and written again, their class layout is compared with a
 * stored list through a separate reader, and they are cut short and altered to see what the reader
 * refuses. FullSave supplies the input for most tests, so a record added there is round-tripped,
 * compared with the list and damaged without further work. Settings and page counts have small
 * inputs of their own.
 */
#include "game/world/saving/SaveFormat.h"

#include "PlainNrbfReader.h"
#include "SaveDamage.h"
#include "engine/platform/Folders.h"
#include "engine/storage/Nrbf.h"
#include "game/core/characters/Buffs.h"
#include "game/world/quests/FetchQuestTracker.h"
#include "game/world/saving/ComponentRecords.h"
#include "game/world/saving/DataStorage.h"
#include "game/world/saving/SaveGame.h"
#include "game/world/saving/SaveState.h"
#include "game/world/saving/SceneStorage.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace Velmorian;

#ifdef __SANITIZE_ADDRESS__
// Whatever its lengths and counts say, no file may make the reader ask for a huge block.
extern "C" const char* __asan_default_options();
// The sanitizer's runtime looks this function up by its plain C name at startup. A single request
// above 64 MB then ends the run with a report, so a reader that believes a damaged length fails
// the damage tests even on a machine with memory to spare.
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=64";
}
#endif

namespace {

// Puts a fresh record in the pointer and returns a reference to it, while the pointer keeps
// ownership. As the result may be a record with pointers of its own, calls nest from the outermost
// record inwards. A second call on the same pointer drops the first record and leaves references
// to it dangling unless something else owns it.
template <class T>
T& Make(std::shared_ptr<T>& record) {
    return *(record = std::make_shared<T>());
}

// A braced list is evaluated from left to right, so the buffs stand in the order of the template
// arguments. BringsEverythingBack relies on that when it expects DoubleXPBuff at the back.
template <class... Buffs>
std::vector<std::shared_ptr<Buff>> OneOfEach() {
    return {std::make_shared<Buffs>()...};
}

void FillPlayer(PlayerStorage& player) {
    player.startClass = PlayerClassType::Mage;
    player.savePass = SavePass::Active;
    player.position = {10, -2, 300};
    // A turn of 200 degrees has a half angle of 100, whose cosine is about -0.17, so this
    // quaternion has a negative w.
    player.rotation = Euler(0, 200, 0);
    // This has to come before the buffs, because it creates the class records and the next
    // statement dereferences the mage's.
    for (const PlayerClassType type : PLAYER_CLASS_TYPES) Make(player.ClassSaveData(type)).skills = {3, -1, -1, 7};
    player.mageSaveData->buffs =
        OneOfEach<ArmorBuff, DefenceBuff, AttackPowerBuff, BraveBuff, CourageBuff, SpellPowerBuff, FaithBuff,
                  MagicResistanceBuff, ProtectionBuff, DamageMultiplierBuff, LifeAndDeathBuff, PowerBuff,
                  DoubleGoldBuff, DoubleXPBuff>();
    Make(player.inventorySaveData) = {55, 1, 1, {{ItemType::Usable, 2, 5}, {}}, {{ItemType::Equipable, 9, 1}}};
    Make(player.skillSaveData).mageSkillCooldowns = {0, 1.5f};
    Make(player.mainCameraSaveData).inputRotation = {30, 10};
    Make(player.worldMoverSaveData).currentMove = {500, 0, -500};
    Make(player.globalItemShopSaveData) = {{1}, {{ItemType::Usable, 4, 2}}, 1};
    Make(player.swimSaveData) = {"lake", 2.5f, 0.4f};
}

// The same object storage goes into the scene as "thing" and into the runtime object as "bag", so
// the writer meets one record by two paths.
std::shared_ptr<SceneStorage> FullScene() {
    auto spawns = std::make_shared<DynamicCharacterSpawnSaveData>();
    // The two lists run in parallel, three entries each. One position is set and two are empty,
    // which puts both states of an optional into the save.
    spawns->position = {Vector3Custom{1, 2, 3}, std::nullopt, std::nullopt};
    spawns->isSpawned = {true, false, false};
    const std::shared_ptr<ComponentStorage> records[] = {spawns,
                                                         std::make_shared<LockedDoorSaveData>(),
                                                         std::make_shared<ItemContainerSaveData>(),
                                                         std::make_shared<ItemShopSaveData>(),
                                                         std::make_shared<LootItemSaveData>(),
                                                         std::make_shared<PickupLootSaveData>(),
                                                         std::make_shared<PickupPlantSaveData>(),
                                                         std::make_shared<TransformSaveData>(),
                                                         std::make_shared<ColliderSaveData>(),
                                                         std::make_shared<CompanionSaveData>()};
    auto object = std::make_shared<GameObjectStorage>();
    // The ten records get the keys "0" to "9", so none replaces another.
    for (int i = 0; const auto& record : records) object->Set(std::to_string(i++), record);

    auto bag = std::make_shared<RuntimeStorage>();
    bag->Set("bag", object);
    auto scene = std::make_shared<SceneStorage>();
    scene->Set("thing", object);
    scene->StoreRuntimeObject({"loot_bag", bag});
    return scene;
}

/// Holds a record of every class that a save can.
Bytes FullSave() {
    SaveState state;
    auto look = std::make_shared<CustomizationSaveData>();
    look->hairMeshResource = "avatars/hair/long";
    look->bodyTone = {0.9f, 0.6f, 0.3f, 1};
    // The Warrior gets no look on purpose: BringsEverythingBack expects a null there after
    // reading.
    state.SetCustomization(PlayerClassType::Ranger, look);
    FillPlayer(Make(state.playerStorage));
    Make(Make(state.horseSaveData).swimmingSaveData).waterVolumeID = "lake";
    Make(state.fastTravelSaveData).unlockedFastTravelPoints = {4, 8};
    // The new list entry is an empty pointer, and emplace_back returns a reference to it for the
    // outer Make to fill.
    Make(Make(state.fetchQuestTrackingSaveData).trackers.emplace_back());
    Make(state.saveGameCustom).SetTitle("Fjörd <b>");
    state.dialogueSystemData = EncodeUtf16("state");
    state.SetSceneData("valley", FullScene());
    return SaveFormat::Write(state);
}

/// A line for each of the game's classes in the file, sorted, as a reader that shares no code with ours sees them.
std::vector<std::string> Layout(ByteView bytes) {
    std::vector<std::string> lines;
    for (const PlainNrbf::Class& type : PlainNrbf::Read(bytes).classes) {
        // Classes that name no library are left out of the layout; the rest must name the game's.
        if (type.library.empty()) continue;
        EXPECT_EQ(type.library, "Velmorian");
        std::string& line = lines.emplace_back(type.name);
        for (const auto& member : type.members) line += fmt::format(" {}:{}", member.name, member.type);
    }
    // Sorting makes the result independent of the order of classes in the file. Members keep their
    // file order within a line, so two that swap places still show up as a difference.
    std::ranges::sort(lines);
    return lines;
}

TEST(SaveFormat, BringsEverythingBack) {
    const Bytes bytes = FullSave();
    SaveState state = SaveFormat::ReadSaveState(bytes);

    EXPECT_EQ(state.GetCustomization(PlayerClassType::Warrior), nullptr);
    EXPECT_EQ(state.GetCustomization(PlayerClassType::Ranger)->bodyTone, (Color{0.9f, 0.6f, 0.3f, 1}));
    // The rotations are compared by where they turn the forward vector, since a quaternion and its
    // negation are the same turn though their components differ.
    EXPECT_LT(Angle(state.playerStorage->rotation * FORWARD, Euler(0, 200, 0) * FORWARD), 0.1f) << "its w is negative";
    const Buff& last = *state.playerStorage->mageSaveData->buffs.back();
    EXPECT_EQ(typeid(last), typeid(DoubleXPBuff));
    // Equal bytes also cover the members that no line above looks at.
    EXPECT_EQ(SaveFormat::Write(state), bytes);
}

// A round trip cannot see a renamed member, but every save made before would lose it.
TEST(SaveFormat, NamesTypesAndOrderAreFixed) {
    // If the list cannot be opened, expected stays empty and the comparison fails, so a missing
    // file does not pass unnoticed.
    std::ifstream file(ProjectFolder() + "/tests/game/world/save_layout.txt");
    std::vector<std::string> expected;
    for (std::string line; std::getline(file, line);) expected.push_back(line);
    EXPECT_THAT(Layout(FullSave()), testing::ContainerEq(expected));
}

TEST(SaveFormat, SettingsKeepTheirTypesAndAreNoSave) {
    DataStorage settings;
    settings.Set("ViewDistance", 475.0f);
    settings.Set("Difficulty", 2);
    const Bytes bytes = SaveFormat::Write(settings);

    const DataStorage read = SaveFormat::ReadSettings(bytes);
    EXPECT_EQ(read.Get("ViewDistance", 0.0f), 475.0f);
    // The value was stored as a float, so asking for it as an int yields the fallback and not a
    // converted 475.
    EXPECT_EQ(read.Get("ViewDistance", -1), -1);
    EXPECT_EQ(read.Get("Difficulty", -1), 2);
    EXPECT_THROW(SaveFormat::ReadSaveState(bytes), NrbfError);
    EXPECT_THAT(Layout(bytes), testing::ElementsAre("Velmorian.Saving.DataStorage m_storage:System.Collections.Generic."
                                                    "Dictionary`2[[System.String],[System.Object]]"));
}

TEST(SaveFormat, AnImplausiblePageCountIsNeitherWrittenNorRead) {
    constexpr int PAGES = 77;
    SaveState state;
    // A reference into the record that state owns, so the assignments below change what the next
    // Write sees.
    int& pageCount = Make(Make(state.playerStorage).inventorySaveData).usableItemPageCount;
    pageCount = PAGES;
    NrbfGraph graph = ReadNrbf(SaveFormat::Write(state));
    // The writer refuses such a count itself, as the end of the test shows, so the bad file is
    // made by patching the graph of a good one. The value 77 marks the place to patch, and 1 << 30
    // is 1,073,741,824, which still fits an int.
    for (NrbfNode& node : graph.nodes) std::ranges::replace(node.values, NrbfValue(PAGES), NrbfValue(1 << 30));
    EXPECT_THROW(SaveFormat::ReadSaveState(WriteNrbf(graph)), NrbfError);

    pageCount = 1 << 30;
    EXPECT_THROW(SaveFormat::Write(state), NrbfError);
}

TEST(SaveFormat, RefusesEveryTruncation) {
    ExpectEveryTruncationRefused(FullSave());
}

TEST(SaveFormat, AMutatedSaveIsRefusedOrCanBeSavedAgain) {
    // The helper wants at least one mutant accepted and one refused, so a reader that turned all
    // of them down would fail too.
    ExpectMutantsRefusedOrSound(FullSave(), 3000);
}

}
