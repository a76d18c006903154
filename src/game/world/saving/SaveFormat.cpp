/*
 * Ties the C++ record types to the names they bear in save and settings files, and sends both
 * kinds of file through the archive with that one catalogue. Four list functions fill the
 * catalogue by theme, and it is built on first use and shared by all reads and writes. A record
 * type added to the save data needs its entry here, under a name that then has to stay the same
 * for existing files to match.
 */
#include "game/world/saving/SaveFormat.h"

#include "engine/storage/Archive.h"
#include "game/core/characters/Buffs.h"
#include "game/world/quests/FetchQuestTracker.h"
#include "game/world/saving/ComponentRecords.h"
#include "game/world/saving/DataStorage.h"
#include "game/world/saving/SaveGame.h"
#include "game/world/saving/SaveState.h"
#include "game/world/saving/SceneStorage.h"

namespace Velmorian {
namespace {

// Puts the common prefix before a name: "SaveGame" becomes "Velmorian.Saving.SaveGame". Types
// listed with a bare string, such as ItemStack or Buff, do without it.
std::string Saving(std::string_view name) {
    return fmt::format("Velmorian.Saving.{}", name);
}

void ListValues(RecordCatalogue& list) {
    list.AddEnum(Saving("SavePass"), SavePass::Passive, SavePass::Active);
    // The two values are the first and the last of the enum: SaveGameType runs from ManualSave
    // through AutoSave and QuickSave to Checkpoint. A value added after the last one has to
    // replace it here.
    list.AddEnum(Saving("SaveGameType"), SaveGameType::ManualSave, SaveGameType::Checkpoint);
    list.AddEnum("PlayerClassType", PlayerClassType::Warrior, PlayerClassType::Mage);
    list.AddEnum("PlayerGender", PlayerGender::Male, PlayerGender::Female);
    list.AddEnum("ItemType", ItemType::Usable, ItemType::Equipable);
    list.AddEnum("BuffExpirationMode", BuffExpirationMode::External, BuffExpirationMode::Duration);
    list.AddValue<ItemStack>("ItemStack");
    list.AddClass<Vector3Custom>(Saving("Vector3Custom"));
    list.AddClass<CustomColor>(Saving("CustomColor"));
}

void ListSession(RecordCatalogue& list) {
    list.AddClass<SaveState>(Saving("SaveState"));
    list.AddClass<SaveGame>(Saving("SaveGame"));
    list.AddClass<DataStorage>(Saving("DataStorage"));
    // The name in the file may differ from the C++ name: this type is stored with the ending
    // "Custom". SaveState::Members uses the name without the ending for the member it marks as
    // unused, so the two must not be mixed up.
    list.AddClass<CustomizationSaveData>(Saving("CustomizationSaveDataCustom"));
    list.AddClass<PlayerStorage>(Saving("PlayerStorageCustom"));
    list.AddClass<SimpleRpgCameraSaveData>(Saving("SimpleRpgCameraSaveDataCustom"));
    list.AddClass<WorldMoverSaveData>(Saving("WorldMoverSaveDataCustom"));
    list.AddClass<HorseSaveData>(Saving("HorseSaveDataCustom"));
    list.AddClass<PlayerClassSaveData>(Saving("PlayerClassSaveData"));
    list.AddClass<InventorySaveData>(Saving("InventorySaveData"));
    list.AddClass<SkillSaveData>(Saving("SkillSaveData"));
    list.AddClass<GlobalItemShopSaveData>(Saving("GlobalItemShopSaveData"));
    list.AddClass<PlayerSwimmingSaveData>(Saving("PlayerSwimmingSaveData"));
    list.AddClass<HorseSwimmingSaveData>(Saving("HorseSwimmingSaveData"));
    list.AddClass<FastTravelSaveData>(Saving("FastTravelSaveData"));
    list.AddClass<FetchQuestTrackingSystemSaveData>(Saving("FetchQuestTrackingSystemSaveData"));
    list.AddClass<FetchQuestTracker>("FetchQuestTracker");
}

void ListScenes(RecordCatalogue& list) {
    list.AddClass<SceneStorage>(Saving("SceneStorage"));
    list.AddClass<GameObjectStorage>(Saving("GameObjectStorage"));
    list.AddClass<RuntimeStorage>(Saving("RuntimeStorage"));
    list.AddClass<RuntimeObjectSaveData>(Saving("RuntimeObjectSaveData"));
    // The base of the component records that follow, which name it as their second template
    // argument. Components hand their records over as ComponentStorage and cast them back on
    // loading, as RememberedDeath does, so the concrete type has to come through the file intact.
    // A new component record belongs in this group, with its base stated.
    list.AddClass<ComponentStorage>(Saving("ComponentStorage"));
    list.AddClass<LockedDoorSaveData, ComponentStorage>(Saving("LockedDoorSaveData"));
    list.AddClass<DynamicCharacterSpawnSaveData, ComponentStorage>(Saving("DynamicCharacterSpawnSaveData"));
    list.AddClass<RememberedDeathSaveData, ComponentStorage>(Saving("RememberedDeathSaveData"));
    list.AddClass<CompanionSaveData, ComponentStorage>(Saving("CompanionSaveData"));
    list.AddClass<ItemContainerSaveData, ComponentStorage>(Saving("ItemContainerSaveData"));
    list.AddClass<ItemShopSaveData, ComponentStorage>(Saving("ItemShopSaveData"));
    list.AddClass<LootItemSaveData, ComponentStorage>(Saving("LootItemSaveData"));
    list.AddClass<PickupLootSaveData, ComponentStorage>(Saving("PickupLootSaveData"));
    list.AddClass<PickupPlantSaveData, ComponentStorage>(Saving("PickupPlantSaveData"));
    list.AddClass<TransformSaveData, ComponentStorage>(Saving("TransformSaveData"));
    list.AddClass<ColliderSaveData, ComponentStorage>(Saving("ColliderSaveData"));
}

void ListBuffs(RecordCatalogue& list) {
    // Buff itself is listed first, then each kind with Buff as its base, in the same way as the
    // component records.
    list.AddClass<Buff>("Buff");
    list.AddClass<ArmorBuff, Buff>("ArmorBuff");
    list.AddClass<DefenceBuff, Buff>("DefenceBuff");
    list.AddClass<AttackPowerBuff, Buff>("AttackPowerBuff");
    list.AddClass<BraveBuff, Buff>("BraveBuff");
    list.AddClass<CourageBuff, Buff>("CourageBuff");
    list.AddClass<SpellPowerBuff, Buff>("SpellPowerBuff");
    list.AddClass<FaithBuff, Buff>("FaithBuff");
    list.AddClass<MagicResistanceBuff, Buff>("MagicResistanceBuff");
    list.AddClass<ProtectionBuff, Buff>("ProtectionBuff");
    list.AddClass<DamageMultiplierBuff, Buff>("DamageMultiplierBuff");
    list.AddClass<LifeAndDeathBuff, Buff>("LifeAndDeathBuff");
    list.AddClass<PowerBuff, Buff>("PowerBuff");
    list.AddClass<DoubleGoldBuff, Buff>("DoubleGoldBuff");
    list.AddClass<DoubleXPBuff, Buff>("DoubleXPBuff");
}

const RecordCatalogue& Catalogue() {
    // A static local is initialised once, on the first call, even if several threads arrive
    // together. Later calls get the same const catalogue, so nothing can be added after that.
    static const RecordCatalogue catalogue = [] {
        RecordCatalogue list("Velmorian");
        for (const auto add : {ListValues, ListSession, ListScenes, ListBuffs}) add(list);
        return list;
    }();
    return catalogue;
}

}

// The state is not const because the Members functions that name its fields are not const either.
Bytes SaveFormat::Write(SaveState& saveState) {
    return Archive::Write(Catalogue(), saveState);
}

Bytes SaveFormat::Write(DataStorage& settings) {
    return Archive::Write(Catalogue(), settings);
}

SaveState SaveFormat::ReadSaveState(ByteView bytes) {
    return Archive::Read<SaveState>(Catalogue(), bytes);
}

DataStorage SaveFormat::ReadSettings(ByteView bytes) {
    return Archive::Read<DataStorage>(Catalogue(), bytes);
}

}
