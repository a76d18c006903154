#include "game/world/saving/SaveFormat.h"

#include "engine/storage/Nrbf.h"
#include "game/core/characters/Buffs.h"
#include "game/world/quests/FetchQuestTracker.h"
#include "game/world/saving/ComponentRecords.h"
#include "game/world/saving/DataStorage.h"
#include "game/world/saving/SaveGame.h"
#include "game/world/saving/SaveState.h"
#include "game/world/saving/SceneStorage.h"

#include <gmock/gmock.h>

using namespace Velmorian;

namespace {

template <class T>
T& Make(std::shared_ptr<T>& record) {
    return *(record = std::make_shared<T>());
}

template <class... Buffs>
std::vector<std::shared_ptr<Buff>> OneOfEach() {
    return {std::make_shared<Buffs>()...};
}

void FillPlayer(PlayerStorage& player) {
    player.startClass = PlayerClassType::Mage;
    player.savePass = SavePass::Active;
    player.position = {10, -2, 300};
    player.rotation = Euler(0, 200, 0);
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

std::shared_ptr<SceneStorage> FullScene() {
    auto spawns = std::make_shared<DynamicCharacterSpawnSaveData>();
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
                                                         std::make_shared<ColliderSaveData>()};
    auto object = std::make_shared<GameObjectStorage>();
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
    state.SetCustomization(PlayerClassType::Ranger, look);
    FillPlayer(Make(state.playerStorage));
    Make(Make(state.horseSaveData).swimmingSaveData).waterVolumeID = "lake";
    Make(state.fastTravelSaveData).unlockedFastTravelPoints = {4, 8};
    Make(Make(state.fetchQuestTrackingSaveData).trackers.emplace_back());
    Make(state.saveGameCustom).SetTitle("Fjörd <b>");
    state.dialogueSystemData = EncodeUtf16("state");
    state.SetSceneData("valley", FullScene());
    return SaveFormat::Write(state);
}

std::string MemberNames(const NrbfGraph& graph, std::string_view className) {
    std::string names;
    for (const NrbfClass& type : graph.classes)
        if (type.name == className)
            for (const auto& member : type.members) names += (names.empty() ? "" : " ") + member.name;
    return names;
}

TEST(SaveFormat, BringsEverythingBack) {
    const Bytes bytes = FullSave();
    SaveState state = SaveFormat::ReadSaveState(bytes);

    EXPECT_EQ(state.GetCustomization(PlayerClassType::Warrior), nullptr);
    EXPECT_EQ(state.GetCustomization(PlayerClassType::Ranger)->bodyTone, (Color{0.9f, 0.6f, 0.3f, 1}));
    EXPECT_LT(Angle(state.playerStorage->rotation * FORWARD, Euler(0, 200, 0) * FORWARD), 0.1f) << "its w is negative";
    const Buff& last = *state.playerStorage->mageSaveData->buffs.back();
    EXPECT_EQ(typeid(last), typeid(DoubleXPBuff));
    EXPECT_EQ(SaveFormat::Write(state), bytes);
}

TEST(SaveFormat, NamesAndOrderAreFixed) {
    const std::pair<std::string_view, std::string_view> classes[] = {
        {"Velmorian.Saving.SaveState",
         "warriorCustomization rangerCustomization mageCustomization playerStorage dialogueSystemData horseSaveData "
         "fastTravelSaveData fetchQuestTrackingSaveData warriorCustomizationCustom rangerCustomizationCustom "
         "mageCustomizationCustom playerStorageCustom horseSaveDataCustom saveGameCustom m_sceneSaveData"},
        {"Velmorian.Saving.PlayerStorageCustom",
         "startClass savePass position rotation level experience warriorSaveData rangerSaveData mageSaveData "
         "inventorySaveData mainCameraSaveData skillSaveData isInCombatStance isRiding worldMoverSaveData "
         "globalItemShopSaveData swimSaveData mainCameraSaveDataCustom worldMoverSaveDataCustom"},
        {"Velmorian.Saving.ItemContainerSaveData", "pageCount items occupiedSlots savePass"},
        {"PowerBuff",
         "m_cachedPlayerClass m_cachedSkillID m_cachedItemID m_elapsedTime m_duration m_expirationMode m_hideInUI "
         "m_canBeSaved Progress m_attackPower m_spellPower m_armor m_magicResistance"},
    };
    const NrbfGraph graph = ReadNrbf(FullSave());
    for (const auto& [name, members] : classes) EXPECT_EQ(MemberNames(graph, name), members) << name;
}

TEST(SaveFormat, SettingsKeepTheirTypesAndAreNoSave) {
    DataStorage settings;
    settings.Set("ViewDistance", 475.0f);
    settings.Set("Difficulty", 2);
    const Bytes bytes = SaveFormat::Write(settings);

    const DataStorage read = SaveFormat::ReadSettings(bytes);
    EXPECT_EQ(read.Get("ViewDistance", 0.0f), 475.0f);
    EXPECT_EQ(read.Get("ViewDistance", -1), -1);
    EXPECT_EQ(read.Get("Difficulty", -1), 2);
    EXPECT_THROW(SaveFormat::ReadSaveState(bytes), NrbfError);
}

TEST(SaveFormat, RefusesAnImplausiblePageCount) {
    SaveState state;
    Make(Make(state.playerStorage).inventorySaveData).usableItemPageCount = 1 << 30;
    EXPECT_THROW(SaveFormat::ReadSaveState(SaveFormat::Write(state)), NrbfError);
}

TEST(SaveFormat, RefusesEveryTruncation) {
    const Bytes bytes = FullSave();
    for (std::size_t length = 0; length < bytes.size(); ++length)
        ASSERT_THROW(SaveFormat::ReadSaveState(Bytes(bytes.begin(), bytes.begin() + length)), NrbfError) << length;
}

TEST(SaveFormat, AMutatedSaveIsRefusedOrCanBeSavedAgain) {
    const Bytes original = FullSave();
    RandomStream random(7);
    int accepted = 0;
    constexpr int MUTANTS = 4000;
    for (int i = 0; i < MUTANTS; ++i) {
        Bytes bytes = original;
        for (int edits = random.Range(1, 4); edits > 0; --edits) {
            const auto at = bytes.begin() + random.Range(0, int(bytes.size()) - 4);
            switch (random.Range(0, 4)) {
            case 0: *at = std::uint8_t(random.Next()); break;
            case 1: *at = std::uint8_t(random.Range(0, 18)); break;
            case 2: std::ranges::copy(Bytes{0xFF, 0xFF, 0xFF, 0x7F}, at); break;
            default: bytes.erase(at);
            }
        }
        std::optional<SaveState> state;
        try {
            state = SaveFormat::ReadSaveState(bytes);
        } catch (const NrbfError&) {
            continue;
        }
        ++accepted;
        ASSERT_NO_THROW(SaveFormat::ReadSaveState(SaveFormat::Write(*state))) << i;
    }
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, MUTANTS);
}

}
