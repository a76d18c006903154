#include "game/world/saving/PlayerDataCollector.h"

#include "engine/physics/Physics.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/skills/SkillManager.h"
#include "game/core/avatars/PlayerAvatarUtils.h"
#include "game/core/characters/Buff.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClass.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/classes/PlayerEquipUtils.h"
#include "game/core/items/EquipableItem.h"
#include "game/core/items/Inventory.h"
#include "game/core/items/ItemDatabase.h"
#include "game/core/items/UsableItem.h"
#include "game/core/trade/GemShop.h"
#include "game/core/utility/Arithmetic.h"
#include "game/player/camera/SimpleRpgCamera.h"
#include "game/player/horse/HorseController.h"
#include "game/player/horse/HorseManager.h"
#include "game/player/motion/PlayerMotionController.h"
#include "game/player/root/PlayerController.h"
#include "game/world/quests/FetchQuestTrackingSystem.h"
#include "game/world/saving/SaveState.h"
#include "game/world/saving/SaveSystem.h"
#include "game/world/scenes/StreamingPlayerSpawner.h"
#include "game/world/scenes/WorldMover.h"

namespace Velmorian {
namespace {

using ClassRecord = PlayerClassSaveData;
using Slot = PlayerEquipSlotType;

/// Lifts a restored player clear of the ground.
constexpr float RESTORE_HEIGHT = 0.1f;

constexpr std::pair<CharacterAttributeID, int ClassRecord::*> ATTRIBUTES[] = {
    {CharacterAttributeID::Strength, &ClassRecord::strength},
    {CharacterAttributeID::Magic, &ClassRecord::magic},
    {CharacterAttributeID::Dexterity, &ClassRecord::dexterity},
    {CharacterAttributeID::Defence, &ClassRecord::defence},
    {CharacterAttributeID::Vitality, &ClassRecord::vitality},
    {CharacterAttributeID::Recovery, &ClassRecord::recovery},
};

/// In the order in which they are put on again.
constexpr std::pair<Slot, int ClassRecord::*> EQUIPMENT[] = {
    {Slot::Weapon, &ClassRecord::weapon},     {Slot::QuickSwapWeapon, &ClassRecord::quickSwapWeapon},
    {Slot::Torso, &ClassRecord::torso},       {Slot::Helmet, &ClassRecord::helmet},
    {Slot::Trousers, &ClassRecord::trousers}, {Slot::Boots, &ClassRecord::boots},
    {Slot::Gloves, &ClassRecord::gloves},     {Slot::Shoulders, &ClassRecord::shoulders},
    {Slot::Shield, &ClassRecord::shield},     {Slot::Quiver, &ClassRecord::quiver},
    {Slot::Neckless, &ClassRecord::necklace}, {Slot::Ring, &ClassRecord::ring},
};

constexpr std::pair<Slot, int ClassRecord::*> USABLES[] = {
    {Slot::PrimaryUsable, &ClassRecord::primaryUsable},
    {Slot::SecondaryUsable, &ClassRecord::secondaryUsable},
    {Slot::Mount, &ClassRecord::mount},
};

/// A stored value held to what play can produce. A file may say anything; what could not have been saved is taken
/// as the nearest value that could, and logged.
int Held(int value, int least, int most, std::string_view what) {
    const int held = Clamp(value, least, std::max(least, most));
    if (held != value) Log::Warning("The save's {} of {} is out of range, and is taken as {}", what, value, held);
    return held;
}

/// Where a stored position puts the hero: there when it has ground under it, on the ground when it is under
/// everything rather than falling for ever, and nowhere (the spawn point stands) when it is off the scene. A
/// streamed world may still be loading its tiles, so there a position without ground stands.
std::optional<Vec3> PlaceOnGround(Vec3 position, LayerMask ground) {
    constexpr float PROBE_START = 0.5f;
    constexpr float SKY = 10000.0f;
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return {};
    if (Physics::Raycast({position + UP * PROBE_START, DOWN}, INFINITE, ground)) return position;
    const Vec3 above{position.x, std::max(position.y, 0.0f) + SKY, position.z};
    const auto surface = Physics::Raycast({above, DOWN}, INFINITE, ground);
    if (!surface) {
        if (StreamingPlayerSpawner::Exists()) return position;
        Log::Warning("The saved position ({}, {}, {}) is off the scene; the hero stays where they start", position.x,
                     position.y, position.z);
        return {};
    }
    Log::Warning("The saved position ({}, {}, {}) is under the ground; the hero is put on it", position.x, position.y,
                 position.z);
    return surface->point;
}

/// Play turns a rider or walker about the vertical only; a tilted one would walk through the ground.
Quat Upright(Quat rotation) {
    const float length = glm::length(rotation);
    if (!std::isfinite(length) || length < 1e-3f) return Quat(1, 0, 0, 0);
    const Vec3 forward = Flat((rotation / length) * FORWARD);
    return LengthSquared(forward) > 1e-6f ? LookRotation(Normalized(forward)) : Quat(1, 0, 0, 0);
}

int IdOf(const auto* item) {
    return item ? item->id : ItemStack::EMPTY_ID;
}

std::shared_ptr<ClassRecord> CollectPlayerClass(const PlayerClass& playerClass) {
    auto saveData = std::make_shared<ClassRecord>();
    ClassRecord& record = *saveData;
    for (const auto& [attribute, member] : ATTRIBUTES) record.*member = playerClass.Attributes().Get(attribute);
    record.health = playerClass.Health();
    record.energy = playerClass.Energy();
    record.attributePoints = playerClass.AttributePoints();
    for (const auto& [slot, member] : EQUIPMENT) record.*member = IdOf(playerClass.GetEquippedItem(slot));
    for (const auto& [slot, member] : USABLES) record.*member = IdOf(playerClass.GetEquippedUsableItem(slot));
    for (const std::shared_ptr<Buff>& buff : playerClass.Buffs())
        if (buff->CanBeSaved()) record.buffs.push_back(buff);
    for (const Skill* skill : playerClass.skills) record.skills.push_back(skill ? skill->ID() : SkillManager::EMPTY_ID);
    return saveData;
}

void CollectStance(const PlayerController& player, PlayerStorage& record) {
    record.position = player.Owner().Position();
    record.rotation = player.Owner().Rotation();
    record.isInCombatStance = player.IsInCombatStance();
    record.isRiding = player.IsRiding();
    if (player.IsSwimming()) record.swimSaveData = player.GetSwimmingSaveData();
    // The position is in the shifted frame of a streamed world, which the offset makes whole again.
    if (const WorldMover* mover = WorldMover::GetInstance())
        record.worldMoverSaveData = std::make_shared<WorldMoverSaveData>(mover->Save());
}

void RestoreEquipment(Inventory& inventory, PlayerClass& playerClass, const ClassRecord& record) {
    for (const auto& [slot, member] : EQUIPMENT) {
        const int id = record.*member;
        if (id >= 0 && id != ItemDatabase::FistsItemID()) inventory.EquipItem(playerClass.Type(), slot, id);
    }
    // A new player comes with the health potion first and the energy potion second, and no item is let into two
    // quick slots: the second lets go of what the first is to hold. A slot whose saved item is refused keeps its own.
    const UsableItem* primary = ItemDatabase::GetUsable(record.primaryUsable);
    if (primary && playerClass.secondaryUsable == primary)
        PlayerEquipUtils::UnequipUsable(playerClass, Slot::SecondaryUsable);
    for (const auto& [slot, member] : USABLES)
        if (record.*member >= 0) inventory.EquipUsableItem(playerClass.Type(), slot, record.*member);
}

void RestoreBuffs(PlayerClass& playerClass, const ClassRecord& record) {
    playerClass.ClearBuffs();
    for (const std::shared_ptr<Buff>& buff : record.buffs) {
        if (!buff) continue;
        buff->LoadCachedIcon();
        playerClass.AddBuff(buff);
    }
}

void RestoreSkills(SkillManager& skills, PlayerClass& playerClass, const ClassRecord& record) {
    playerClass.skills.assign(SkillManager::NUMBER_OF_SKILL_SLOTS, nullptr);
    for (int slot = 0; slot < std::ssize(record.skills); ++slot)
        if (record.skills[slot] >= 0) skills.EquipSkill(playerClass.Type(), record.skills[slot], slot);
}

void RestorePlayerClass(PlayerController& player, PlayerClass& playerClass, const ClassRecord& record) {
    // Each level brings a few points, which may all have gone into one attribute; no arithmetic on the rest overflows.
    const PlayerCharacter& character = player.GetCharacter();
    const int points = Saturate(std::int64_t(character.MaxLevel() - 1) * character.AttributePointsPerLevel());
    for (const auto& [attribute, member] : ATTRIBUTES) {
        const int most = SaturatingAdd(playerClass.Attributes().Get(attribute), points);
        playerClass.Attributes().Set(attribute, Held(record.*member, 0, most, "attribute"));
    }
    playerClass.SetAttributePoints(Held(record.attributePoints, 0, points, "number of attribute points"));
    RestoreEquipment(player.GetInventory(), playerClass, record);
    RestoreBuffs(playerClass, record);
    // Health and energy are clamped to their maxima, so they come after all that raises those.
    playerClass.CalculateStats(player.GetCharacter());
    // Nobody is saved dead.
    playerClass.SetHealth(Held(record.health, 1, playerClass.Stats().MaxHealth(), "health"));
    playerClass.SetEnergy(Held(record.energy, 0, playerClass.Stats().MaxEnergy(), "energy"));
    RestoreSkills(player.GetSkillManager(), playerClass, record);
    PlayerAvatarUtils::GenerateAvatar(playerClass);
}

void RestoreBelongings(PlayerController& player, PlayerStorage& record) {
    PlayerCharacter& character = player.GetCharacter();
    character.SetLevel(Held(record.level, 1, character.MaxLevel(), "level"));
    // Experience counts from the start of the game, and stops at the last level.
    const bool isLast = character.Level() >= character.MaxLevel();
    character.SetExperience(Held(record.experience, isLast ? 0 : character.PreviousLevelExperience(),
                                 isLast ? 0 : character.NextLevelExperience() - 1, "experience"));
    player.FollowCamera().Load(record.mainCameraSaveData.get());
    if (InventorySaveData* inventory = record.inventorySaveData.get()) {
        inventory->gold = Held(inventory->gold, 0, std::numeric_limits<int>::max(), "gold");
        player.GetInventory().Load(*inventory);
    }
    if (record.skillSaveData) player.GetSkillManager().Load(*record.skillSaveData);
    for (const PlayerClassType type : PLAYER_CLASS_TYPES)
        if (const auto& classRecord = record.ClassSaveData(type))
            RestorePlayerClass(player, player.ClassManager().GetPlayerClass(type), *classRecord);
    if (GemShop* shop = player.GemItemShop()) shop->Load(record.globalItemShopSaveData.get());
}

void RestoreStance(PlayerController& player, const PlayerStorage& record) {
    // A horse that is merely equipped is loaded too, but is not in the world.
    if (HorseController* horse = HorseManager::LoadedHorse(); record.isRiding && horse && horse->IsActive()) {
        player.OnForceMountHorse(*horse);
    } else if (record.swimSaveData) {
        player.OnRestoreSwimState(*record.swimSaveData);
    } else if (record.isInCombatStance) {
        player.SetInCombatStance(true);
        PlayerController::MoveWeaponModelInHandSlot(*player.CurrentClass());
        PlayerController::MoveShieldModelInHandSlot(*player.CurrentClass());
        player.MotionController()->OnResetCombatState();
    }
}

}

void PlayerDataCollector::OnCreate() {
    SaveSystem::Register(*this);
}

void PlayerDataCollector::OnDestroy() {
    SaveSystem::Unregister(*this);
}

PlayerController& PlayerDataCollector::Player() const {
    return *GetComponent<PlayerController>();
}

void PlayerDataCollector::Collect(SaveState& saveState, SavePass savePass) {
    const PlayerController& player = Player();
    HorseManager::Save(saveState);
    if (const auto* quests = player.GetFetchQuestTrackingSystem())
        saveState.fetchQuestTrackingSaveData = quests->Save();

    saveState.playerStorage = std::make_shared<PlayerStorage>();
    PlayerStorage& record = *saveState.playerStorage;
    record.savePass = savePass;
    record.startClass = player.CurrentClass()->Type();
    record.level = player.GetCharacter().Level();
    record.experience = player.GetCharacter().Experience();
    record.mainCameraSaveData = player.FollowCamera().Save(savePass);
    record.inventorySaveData = player.GetInventory().Save();
    record.skillSaveData = player.GetSkillManager().Save();
    for (const PlayerClassType type : PLAYER_CLASS_TYPES)
        record.ClassSaveData(type) = CollectPlayerClass(player.ClassManager().GetPlayerClass(type));
    if (const GemShop* shop = player.GemItemShop()) record.globalItemShopSaveData = shop->Save();
    if (savePass == SavePass::Active) CollectStance(player, record);
}

void PlayerDataCollector::Restore(SaveState& saveState) {
    if (!saveState.playerStorage) {
        m_isFullyLoaded = true;
        return;
    }
    // A horse off the scene is not called in, and nobody rides it.
    if (HorseSaveData* horse = saveState.horseSaveData.get()) {
        const auto position = PlaceOnGround(horse->position, Physics::LayersMetBy(Owner().Layer()));
        horse->position = position.value_or(Vec3(0.0f));
        horse->rotation = Upright(horse->rotation);
        if (!position) saveState.horseSaveData = nullptr;
    }
    HorseManager::Load(saveState);
    // The player waits behind the loading screen, and must come out even when a part of the record is refused.
    Guarded(this, [&] { RestoreBelongings(Player(), *saveState.playerStorage); });
    StartRoutine(FinishRestoreAsync(saveState.playerStorage, saveState.fetchQuestTrackingSaveData));
}

Routine PlayerDataCollector::FinishRestoreAsync(std::shared_ptr<PlayerStorage> record,
                                                std::shared_ptr<FetchQuestTrackingSystemSaveData> quests) {
    PlayerController& player = Player();
    do co_await NextFrame();
    while (player.ClassManager().IsAnyAvatarDirty());

    if (record->savePass == SavePass::Active) {
        if (const auto position = PlaceOnGround(record->position, Physics::LayersMetBy(Owner().Layer())))
            Owner().SetPositionAndRotation(*position + UP * RESTORE_HEIGHT, Upright(record->rotation));
        co_await NextFrame();
        Guarded(this, [&] { RestoreStance(player, *record); });
    }

    if (auto* tracking = player.GetFetchQuestTrackingSystem(); tracking && quests) tracking->Load(*quests);
    if (SaveState* session = SaveSystem::Session(); session && session->playerStorage == record) {
        session->playerStorage = nullptr;
        session->fetchQuestTrackingSaveData = nullptr;
    }
    m_isFullyLoaded = true;
}

}
