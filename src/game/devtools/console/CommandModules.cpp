/*
 * Implements three groups of script commands for the developer console: view distance, the hero,
 * and the application with its sound. Commands() returns a table that pairs a name and typed
 * parameters with a lambda, which converts the arguments and calls either a method of the module
 * or, for short actions, the game itself. Commands that act on the hero fetch it anew through
 * Player() and stop if there is none. Refusals go to the console as errors through Refuse,
 * settings go into the global save state through StoreSetting, and MakeModules builds the modules
 * for the parser.
 */
#include "game/devtools/console/CommandModules.h"

#include "engine/audio/Audio.h"
#include "engine/base/Text.h"
#include "engine/object/Runtime.h"
#include "engine/object/Scenes.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/combat/skills/SkillDatabase.h"
#include "game/combat/skills/SkillManager.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClass.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/items/Inventory.h"
#include "game/core/trade/CurrencyService.h"
#include "game/core/utility/Arithmetic.h"
#include "game/core/utility/Utility.h"
#include "game/player/feedback/PlayerBreathController.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/hud/UIInterface.h"
#include "game/ui/menus/SettingAppliers.h"
#include "game/world/saving/DataStorage.h"
#include "game/world/saving/SaveKeys.h"
#include "game/world/saving/SaveSystem.h"
#include "game/world/scenes/SceneManager.h"

namespace Velmorian {

namespace {

// Slots count from 0, so there are four: 0, 1, 2 and 3. The same constant sets the limit in
// EquipSkill and UnequipSkill and fills in their messages.
constexpr int LAST_SKILL_SLOT = 3;

using enum ScriptType;

/// Wraps a member function whose arguments the binding has already converted.
template <class Module, class Call>
ScriptCommand Command(std::string name, std::vector<ScriptParameter> parameters, std::string help, Module* module,
                      Call call) {
    // The command keeps a plain pointer to its module, so the module has to outlive the command.
    // The script gets an empty Data back whatever the call did; a refusal shows only in the
    // console.
    return {std::move(name), std::move(parameters), std::move(help), [module, call](const Data& arguments) {
                call(*module, arguments);
                return Data();
            }};
}

// Neither this nor FloatAt checks the index: it has to lie within the parameter list declared for
// the same command. The cast cuts a fraction toward zero, so 2.9 becomes 2.
int IntAt(const Data& arguments, std::size_t index) {
    return static_cast<int>(arguments[index].Number());
}

float FloatAt(const Data& arguments, std::size_t index) {
    return static_cast<float>(arguments[index].Number());
}

// Errors pass at every debug level, so a refusal reaches the window however little the console is
// set to show. Being void, it lets callers report and leave in one `return Refuse(...)`.
void Refuse(std::string message) {
    DebugConsole::Log(LogLevel::Error, std::move(message));
}

/// None for a name that is not one of the three, which the commands pass over in silence.
std::optional<PlayerClassType> ClassFromName(std::string_view name) {
    // The class names are taken from the enum itself, so a script may write them in any mix of
    // upper and lower case.
    for (const PlayerClassType type : PLAYER_CLASS_TYPES)
        if (EqualsIgnoringCase(name, EnumName(type))) return type;
    return std::nullopt;
}

float StoredViewDistance() {
    return SaveSystem::Setting(SaveKeys::VIEW_DISTANCE, CameraCommandModule::DEFAULT_VIEW_DISTANCE);
}

// Without a global state the value is dropped and nothing is reported; the caller carries on.
void StoreSetting(std::string_view key, float value) {
    if (DataStorage* settings = SaveSystem::GlobalState()) settings->Set(key, value);
}

}

std::vector<ScriptCommand> CameraCommandModule::Commands() {
    return {
        Command("setViewDistance", {{Float, "distance"}}, "Sets camera view distance.", this,
                [](auto& self, const Data& a) { self.SetViewDistance(FloatAt(a, 0)); }),
        Command("increaseViewDistance", {{Float, "amount"}}, "Increases camera view distance.", this,
                [](auto& self, const Data& a) { self.IncreaseViewDistance(FloatAt(a, 0)); }),
        Command("decreaseViewDistance", {{Float, "amount"}}, "Decreases camera view distance.", this,
                [](auto& self, const Data& a) { self.DecreaseViewDistance(FloatAt(a, 0)); }),
    };
}

// The distance is clamped here, so the increase and decrease commands need no limits of their own:
// 1000 is stored as 800. Storing comes first because RefreshViewDistance is given no value and has
// to find the new one already in place. Controllers that are inactive or disabled are not
// refreshed.
void CameraCommandModule::SetViewDistance(float distance) {
    StoreSetting(SaveKeys::VIEW_DISTANCE, std::clamp(distance, MIN_VIEW_DISTANCE, MAX_VIEW_DISTANCE));
    for (ViewDistanceController* applier : Scenes::FindAll<ViewDistanceController>())
        if (applier->IsActiveAndEnabled()) applier->RefreshViewDistance();
}

// Starts from the stored setting, not from what a camera shows at the moment. A negative amount
// counts as zero, so this command cannot bring the camera closer. From 700, an amount of 200 gives
// 900, which SetViewDistance cuts to 800.
void CameraCommandModule::IncreaseViewDistance(float amount) {
    SetViewDistance(StoredViewDistance() + std::max(amount, 0.0f));
}

// The mirror of IncreaseViewDistance: from 475, an amount of 400 gives 75, which is raised to 150,
// and a negative amount takes nothing off.
void CameraCommandModule::DecreaseViewDistance(float amount) {
    SetViewDistance(StoredViewDistance() - std::max(amount, 0.0f));
}

// Looked up for each command instead of being kept in the module, so no command works with a hero
// left over from an earlier scene.
PlayerController* PlayerCommandModule::Player() {
    PlayerController* player = PlayerController::GetInstance();
    if (!player) Refuse("Player is not loaded!");
    return player;
}

std::vector<ScriptCommand> PlayerCommandModule::Commands() {
    // Turns an action on the hero into the form that Command expects. The module argument is
    // ignored because Player() is static, and when there is no hero the action is skipped,
    // Player() having already reported it.
    const auto withPlayer = [](auto action) {
        return [action](PlayerCommandModule&, const Data& arguments) {
            if (PlayerController* player = Player()) action(*player, arguments);
        };
    };
    // Entries that call a method through `self` leave the check for a hero to that method;
    // setInfiniteAir uses a static call and needs no hero. fastTravel stands here twice, with
    // different parameter lists: the shorter one passes a null spawn point.
    return {
        Command("setInfiniteAir", {{Bool, "enabled"}}, "Toggles player infinite air when swimming.", this,
                [](auto&, const Data& a) { PlayerBreathController::SetInfiniteAir(a[0].Bool()); }),
        Command("addUsableItemsToInventory", {{Int, "itemID"}, {Int, "quantity"}}, "Adds items to player inventory.",
                this, withPlayer([](PlayerController& player, const Data& a) {
                    player.GetInventory().AddUsableItem(IntAt(a, 0), IntAt(a, 1));
                })),
        Command("addEquipableItemsToInventory", {{Int, "itemID"}, {Int, "quantity"}}, "Adds items to player inventory.",
                this, withPlayer([](PlayerController& player, const Data& a) {
                    player.GetInventory().AddEquipableItem(IntAt(a, 0), IntAt(a, 1));
                })),
        Command("addGold", {{Int, "amount"}}, "Gives the player some gold.", this,
                [](auto& self, const Data& a) { self.AddGold(IntAt(a, 0)); }),
        Command("addGems", {{Int, "amount"}}, "Gives the player gems for the online shop.", this,
                [](auto& self, const Data& a) { self.AddGems(IntAt(a, 0)); }),
        Command("heal", {}, "Restores player full health.", this, withPlayer([](PlayerController& player, const Data&) {
                    // The whole maximum is handed over as the amount, so it covers whatever is
                    // missing: a hero at 30 of 100 is healed by 100. restoreEnergy does the same
                    // with energy.
                    PlayerCharacter& character = player.GetCharacter();
                    character.Heal(character.Stats().MaxHealth());
                })),
        Command("restoreEnergy", {}, "Restores player full energy.", this,
                withPlayer([](PlayerController& player, const Data&) {
                    PlayerCharacter& character = player.GetCharacter();
                    character.RestoreEnergy(character.Stats().MaxEnergy());
                })),
        Command("reviveDeadClasses", {}, "Revives dead player classes.", this,
                withPlayer([](PlayerController& player, const Data&) { player.ClassManager().ReviveDeadClasses(); })),
        Command("addExperience", {{Int, "amount"}}, "Gives the player some experience points.", this,
                withPlayer([](PlayerController& player, const Data& a) { player.GetCharacter().GainXP(IntAt(a, 0)); })),
        Command("addAttributePoints", {{String, "playerClassName"}, {Int, "amount"}},
                "Adds attribute points to the specified player class.", this,
                [](auto& self, const Data& a) { self.AddAttributePoints(a[0].Text(), IntAt(a, 1)); }),
        Command("levelUp", {}, "Increased player level by one.", this,
                withPlayer([](PlayerController& player, const Data&) {
                    PlayerCharacter& character = player.GetCharacter();
                    // Gives the experience still missing plus one, which ends just past the
                    // threshold: with 940 of 1000 it grants 61 and reaches 1001. The saturating
                    // helpers keep the sums from overflowing near the limits of int.
                    character.GainXP(
                        SaturatingAdd(SaturatingSubtract(character.NextLevelExperience(), character.Experience()), 1));
                })),
        Command("increaseLevel", {{Int, "amount"}}, "Increases player level by specified amount.", this,
                [](auto& self, const Data& a) { self.IncreaseLevel(IntAt(a, 0)); }),
        Command("unlockNextSkillRank", {{String, "playerClassName"}, {Int, "skillID"}},
                "Unlocks next rank of specified skill for specified player class.", this,
                [](auto& self, const Data& a) { self.UnlockNextSkillRank(a[0].Text(), IntAt(a, 1)); }),
        Command("equipSkill", {{String, "playerClassName"}, {Int, "skillID"}, {Int, "slot"}},
                "Equips player skill in specified slot.", this,
                [](auto& self, const Data& a) { self.EquipSkill(a[0].Text(), IntAt(a, 1), IntAt(a, 2)); }),
        Command("unequipSkill", {{String, "playerClassName"}, {Int, "slot"}},
                "Unequips player skill from specified slot.", this,
                [](auto& self, const Data& a) { self.UnequipSkill(a[0].Text(), IntAt(a, 1)); }),
        Command("killTarget", {}, "Kills the targeted enemy.", this,
                [](auto& self, const Data&) { self.KillTarget(); }),
        Command("fastTravel", {{String, "mapName"}, {String, "spawnPoint"}},
                "Fast travels to the specified map, at a specified spawn location.", this,
                [](auto& self, const Data& a) { self.FastTravel(a[0].Text(), &a[1].Text()); }),
        Command("fastTravel", {{String, "mapName"}},
                "Fast travels to the specified map, at the default spawn location.", this,
                [](auto& self, const Data& a) { self.FastTravel(a[0].Text(), nullptr); }),
        Command("fastTravelLocal", {{String, "spawnPoint"}}, "Fast travels to a different point on the current map.",
                this,
                [](auto& self, const Data& a) { self.FastTravel(SceneManager::ActiveSceneName(), &a[0].Text()); }),
    };
}

// The inventory receives the amount as typed, while the notification shows at least 0. A missing
// HUD only means that no notification appears.
void PlayerCommandModule::AddGold(int amount) {
    PlayerController* player = Player();
    if (!player) return;
    player->GetInventory().AddGold(amount);
    if (UIInterface* hud = UIInterface::Instance()) hud->PushNotification("+{0} Gold", std::max(amount, 0));
}

// The hero is not used for the sum; Player() is called so that the command is refused while no
// hero is loaded. The balance saturates at the largest int instead of wrapping round to a negative
// number.
void PlayerCommandModule::AddGems(int amount) {
    if (Player()) CurrencyService::SetGems(SaturatingAdd(CurrencyService::Gems(), amount));
}

// Player() runs before the class name is tested, so a missing hero is reported even if the name is
// unknown too. A negative amount counts as zero, so points cannot be taken away here.
void PlayerCommandModule::AddAttributePoints(std::string_view playerClassName, int amount) {
    PlayerController* player = Player();
    const std::optional<PlayerClassType> type = ClassFromName(playerClassName);
    if (!player || !type) return;
    PlayerClass& playerClass = player->ClassManager().GetPlayerClass(*type);
    playerClass.SetAttributePoints(SaturatingAdd(playerClass.AttributePoints(), std::max(amount, 0)));
}

void PlayerCommandModule::IncreaseLevel(int amount) {
    PlayerController* player = Player();
    if (!player) return;
    PlayerCharacter& character = player->GetCharacter();
    // Experience does nothing at the highest level, so the loop stops there as well as at the target.
    const int target = std::min(SaturatingAdd(character.Level(), amount), character.MaxLevel());
    // At level 5 with an amount of 3 the target is 8, or 7 if that is the highest level. Zero or a
    // negative amount gives a target no higher than the present level, and the loop never starts.
    while (character.Level() < target) {
        const int before = character.Level();
        // Both experience values are read again on each pass, since the threshold may differ from
        // level to level. As in levelUp, the grant goes one point past it.
        character.GainXP(SaturatingAdd(SaturatingSubtract(character.NextLevelExperience(), character.Experience()), 1));
        // If the grant did not raise the level, repeating it might never do so, and the loop would
        // hang the game.
        if (character.Level() == before) break;
    }
}

// The checks run from general to particular: the skill exists, it has a next rank, the hero may
// unlock it. The order matters, because the later questions are about a next rank and make sense
// only once there is one.
void PlayerCommandModule::UnlockNextSkillRank(std::string_view playerClassName, int skillID) {
    PlayerController* player = Player();
    const std::optional<PlayerClassType> type = ClassFromName(playerClassName);
    if (!player || !type) return;
    Skill* skill = SkillDatabase::GetSkill(*type, skillID);
    if (!skill) return Refuse(fmt::format("Skill with ID '{}' not found!", skillID));
    if (!skill->NextRank()) return Refuse("Skill has no more ranks!");
    PlayerCharacter& character = player->GetCharacter();
    // The message gives the difference in levels: a rank that needs level 12 tells a hero at level
    // 9 that 3 more are needed.
    if (!skill->CanUnlockNextRank(character))
        return Refuse(fmt::format("Player needs {} more level(s) to unlock next skill rank!",
                                  skill->NextRankLevel() - character.Level()));
    skill->UnlockNextRank(character);
}

// The skill is looked up for the class that was named, which need not be the one being played.
// Nothing is equipped until the skill is known, has a current rank, and the slot is in range; slot
// 4 is refused.
void PlayerCommandModule::EquipSkill(std::string_view playerClassName, int skillID, int slot) {
    PlayerController* player = Player();
    const std::optional<PlayerClassType> type = ClassFromName(playerClassName);
    if (!player || !type) return;
    const Skill* skill = SkillDatabase::GetSkill(*type, skillID);
    if (!skill) return Refuse(fmt::format("Skill with ID '{}' not found!", skillID));
    if (!skill->CurrentRank()) return Refuse("Skill is not unlocked!");
    if (slot < 0 || slot > LAST_SKILL_SLOT)
        return Refuse(fmt::format("Skill slot must be in the [0, {}] interval!", LAST_SKILL_SLOT));
    player->GetSkillManager().EquipSkill(*type, skillID, slot);
}

// Needs only the class and the slot. Whether the slot holds a skill is not asked here, but the
// range is checked before the skill manager sees the number.
void PlayerCommandModule::UnequipSkill(std::string_view playerClassName, int slot) {
    PlayerController* player = Player();
    const std::optional<PlayerClassType> type = ClassFromName(playerClassName);
    if (!player || !type) return;
    if (slot < 0 || slot > LAST_SKILL_SLOT)
        return Refuse(fmt::format("Skill slot must be in the [0, {}] interval!", LAST_SKILL_SLOT));
    player->GetSkillManager().UnequipSkill(*type, slot);
}

void PlayerCommandModule::KillTarget() {
    PlayerController* player = Player();
    if (!player) return;
    Character* target = player->GetCombatController().CurrentTarget();
    if (!target) return Refuse("Player has no target!");
    target->Kill();
}

// Combat and riding are ruled out before anything is written, so a refused journey leaves no spawn
// location behind for a later scene load.
void PlayerCommandModule::FastTravel(const std::string& mapName, const std::string* spawnPoint) {
    PlayerController* player = Player();
    if (!player) return;
    if (player->GetCombatController().IsInCombat()) return Refuse("You can't fast travel during combat!");
    if (player->IsRiding()) return Refuse("You can't fast travel while riding a mount!");
    // The spawn location is stored before the load is requested, so that it is in place when the
    // next scene starts. A null pointer writes nothing, and without a temporary state the journey
    // goes on without the wish.
    if (spawnPoint)
        if (DataStorage* temporary = SaveSystem::TempState())
            temporary->Set(SaveKeys::DESIRED_SPAWN_LOCATION, *spawnPoint);
    // The load may yield no operation, and then there is nothing to attach to. Saving waits for
    // AboutToStart instead of running now, and the lambda captures nothing, so it depends on
    // neither this module nor the hero still being there.
    if (const auto operation = SceneManager::LoadSceneAsync(mapName))
        operation->AboutToStart.Add(nullptr, [] { SaveSystem::PreserveData(); });
}

// Unlike FastTravel, loadScene and loadSceneAsync go straight to the scene manager: they need no
// hero, do not ask about combat or riding, and do not call PreserveData themselves.
std::vector<ScriptCommand> StandardCommandModule::Commands() {
    return {
        Command("exit", {}, "Closes the game application.", this, [](auto&, const Data&) { Runtime::Quit(); }),
        Command("systemInfo", {}, "Prints information about the system hardware.", this,
                [](auto&, const Data&) { DebugConsole::Log(LogLevel::Debug, Utility::PrintSystemInfo()); }),
        Command("loadScene", {{String, "sceneName"}}, "Loads a scene.", this,
                [](auto&, const Data& a) { SceneManager::LoadScene(a[0].Text()); }),
        Command("loadSceneAsync", {{String, "sceneName"}}, "Loads a scene and shows the loading screen.", this,
                [](auto&, const Data& a) { SceneManager::LoadSceneAsync(a[0].Text()); }),
        Command("setMusicVolume", {{Float, "volume"}}, "Sets music volume. Volume must be in the [0.0, 1.0] interval.",
                this, [](auto& self, const Data& a) { self.SetMusicVolume(FloatAt(a, 0)); }),
        Command("setSFXVolume", {{Float, "volume"}},
                "Sets sound effects volume. Volume must be in the [0.0, 1.0] interval.", this,
                [](auto& self, const Data& a) { self.SetSFXVolume(FloatAt(a, 0)); }),
    };
}

// A volume outside the range is clamped, not refused: 1.5 plays as 1.0. Without a playlist the
// method leaves before storing, so a refused command does not alter the saved setting.
void StandardCommandModule::SetMusicVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    // The music is the playlist that plays; without one there is nothing to turn.
    if (Audio::CurrentPlaylist().IsEmpty()) return Refuse("Can't find playlist controller");
    Audio::FadePlaylistTo(volume, 0.2f);
    StoreSetting(SaveKeys::MUSIC_VOLUME, volume);
}

// Both effect buses get the same volume. There is no refusal here: the clamped value is stored
// each time.
void StandardCommandModule::SetSFXVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    for (const std::string_view bus : SFX_BUS_NAMES) Audio::SetBusVolume(Engine::Name(bus), volume);
    StoreSetting(SaveKeys::SFX_VOLUME, volume);
}

// A new module has to be added here for the parser to receive it. Each one is allocated on its
// own, so its address, which its commands hold, stays the same when the vector grows or is moved.
std::vector<std::unique_ptr<LuaCommandModule>> LuaCommandParser::MakeModules() {
    std::vector<std::unique_ptr<LuaCommandModule>> modules;
    modules.push_back(std::make_unique<CameraCommandModule>());
    modules.push_back(std::make_unique<PlayerCommandModule>());
    modules.push_back(std::make_unique<StandardCommandModule>());
    return modules;
}

}
