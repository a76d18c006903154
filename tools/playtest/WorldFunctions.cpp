/*
 * Gives scripts their hold on the world: changing scenes, reading and altering saves, comparing
 * heroes, and reaching files and settings in the data folder. Scene changes run frames until the
 * change is over, so the script's next step meets the new scene. The save functions all go through
 * the one SaveGameManager that SaveSystem owns, and load or write whole states through
 * DataSerializer. What scripts get back is plain data, with nil where a setting or the world's
 * mover does not exist.
 */
#include "Driver.h"
#include "Functions.h"
#include "engine/object/Scenes.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "game/core/avatars/PlayerCustomization.h"
#include "game/core/classes/PlayerClass.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/player/root/PlayerController.h"
#include "game/world/saving/DataSerializer.h"
#include "game/world/saving/PlayerDataCollector.h"
#include "game/world/saving/SaveFormat.h"
#include "game/world/saving/SaveGameManager.h"
#include "game/world/saving/SaveState.h"
#include "game/world/saving/SaveSystem.h"
#include "game/world/scenes/SceneManager.h"
#include "game/world/scenes/WorldMover.h"

#include <chrono>
#include <filesystem>

namespace Velmorian {
namespace {

constexpr float LONGEST_LOAD = 30.0f;

SaveGameManager& Saves() {
    return *SaveSystem::GetSaveGameManager();
}

// The frames after the wait let the new scene run before the script goes on.
void AwaitSceneChange(Driver& driver) {
    driver.RunUntil([] { return !SceneManager::IsChangingScene(); }, LONGEST_LOAD, "the loading screen to go");
    driver.RunFrames();
}

/// A living hero walks on with all that they have, as through a portal; anyone else starts anew.
void LoadScene(Driver& driver, const std::string& scene, const std::string& spawnLocation) {
    Saves().CreateDefaultCharacterProfile();
    const PlayerController* player = PlayerController::GetInstance();
    // Only a dead hero leads to a new session; with no hero at all, the call goes through Travel
    // too. The spawn location counts only there.
    if (player && player->IsDead()) {
        SaveSystem::CreateNewSession();
        SceneManager::LoadSceneAsync(scene);
    } else {
        SceneManager::Travel(scene, spawnLocation);
    }
    // Looked up before the wait but reported after it, so that the change already begun has ended
    // when the script gets its error.
    const bool exists = Scenes::Exists(scene);
    AwaitSceneChange(driver);
    if (!exists) throw std::runtime_error("there is no scene \"" + scene + "\"");
}

Data ListSaves() {
    // The loop below reads by index, so sorting first is what puts the list in order of date.
    Saves().SortSaveGamesByDate();
    Data::List list;
    for (int i = 0; i < Saves().SaveGameCount(); ++i) {
        const SaveGame& save = *Saves().GetSaveGame(i);
        list.push_back(
            Data::FromFields({{"title", save.Title()},
                              {"type", EnumName(save.Type())},
                              {"id", save.UniqueID()},
                              {"scene", save.SceneName()},
                              {"picture_bytes", int(SaveSystemUtils::LoadScreenshot(save.ScreenshotPath()).size())}}));
    }
    return Data::FromList(std::move(list));
}

/// The bytes that a portal would carry of the hero, less what changes by the frame: equal texts mean equal heroes.
Data HeroRecord() {
    SaveState state;
    // Collected into a fresh state, so blanking parts of it below leaves the hero as they are.
    Hero().GetComponent<PlayerDataCollector>()->Collect(state, SavePass::Passive);
    state.horseSaveData = nullptr;
    state.playerStorage->mainCameraSaveData = nullptr;
    int buffs = 0;
    for (const PlayerClassType type : PLAYER_CLASS_TYPES) {
        // A reference, so that the changes reach the state that is hashed. Buffs are taken out and
        // only counted: heroes alike but for having two and three buffs share a hash, and their
        // texts differ in the count.
        PlayerClassSaveData& record = *state.playerStorage->ClassSaveData(type);
        record.health = record.energy = 0;
        buffs += int(std::exchange(record.buffs, {}).size());
    }
    // The standard promises equal hashes for equal bytes only within one run of the program.
    const std::size_t hash = std::hash<std::string_view>()(AsText(SaveFormat::Write(state)));
    return fmt::format("{:x} with {} buffs", hash, buffs);
}

Data HeroLook(const std::string& className) {
    const PlayerClass& playerClass =
        Hero().ClassManager().GetPlayerClass(ParseEnum<PlayerClassType>(className).value());
    return Data::FromFields({{"gender", EnumName(playerClass.Gender())},
                             {"height", playerClass.customization->humanoidDNA[BodyShape::Trait::Height]}});
}

// The mean over all runs evens out single slow ones: 500 ms for the 200 runs gives 2.5. The steady
// clock is not moved when the system's time is set.
double MeanMilliseconds(auto work) {
    constexpr int RUNS = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < RUNS; ++run) work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / RUNS;
}

/// Times the newest save: collecting and encoding it, and reading its file.
Data TimeSaves() {
    const SaveGameManager::Header save = Saves().GetNewestSaveGame();
    if (!save) throw std::runtime_error("there is no save to time");
    // A copy of the loaded state, which every timed pass then collects into again, so the passes
    // start from a filled record and not an empty one.
    SaveState state = *DataSerializer::Load(*save);
    // Found once and outside the timed work, so the search through the scenes does not count.
    const std::vector<ISaveDataCollector*> collectors = Scenes::FindAll<ISaveDataCollector>();
    const double write = MeanMilliseconds([&] {
        for (ISaveDataCollector* collector : collectors) collector->Collect(state, SavePass::Active);
        // The encoded bytes are dropped, so write_ms holds no writing to the disk. The "bytes"
        // below are the size of the file as it stands there, not of this encoding.
        SaveFormat::Write(state);
    });
    return Data::FromFields({{"write_ms", write},
                             {"read_ms", MeanMilliseconds([&] { DataSerializer::Load(*save); })},
                             {"bytes", int(ReadFile(save->SavePath()).size())}});
}

/// Rewrites a save on the disk as if it had been made in another scene.
void MoveSave(const std::string& uniqueID, const std::string& scene) {
    const SaveGameManager::Header save = Saves().GetSaveGame(uniqueID);
    // An unknown ID and a save that does not load both end as a null state, and so in the same
    // error.
    const std::shared_ptr<SaveState> state = save ? DataSerializer::Load(*save) : nullptr;
    if (!state) throw std::runtime_error("there is no save " + uniqueID);
    // The scene's name is changed on the header alone, and before Save, which takes header and
    // state together; the state goes back as it was loaded.
    save->SetSceneName(scene);
    if (!DataSerializer::Save(*save, *state)) throw std::runtime_error("the save could not be written");
}

/// A path below the data folder, as a script names it; nothing outside the folder.
std::string InDataFolder(const std::string& relative) {
    // Judges the text and not the folder it leads to: "a/../b" is refused though it would stay
    // inside, and so is a name such as "notes..txt".
    if (relative.empty() || relative.starts_with('/') || relative.find("..") != std::string::npos)
        throw std::runtime_error("not a path inside the data folder: " + relative);
    return PersistentDataFolder() + "/" + relative;
}

/// Every file below the data folder, relative to it.
Data DataFiles() {
    namespace fs = std::filesystem;
    Data::List list;
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(PersistentDataFolder()))
        if (entry.is_regular_file())
            paths.push_back(fs::relative(entry.path(), PersistentDataFolder()).generic_string());
    // A directory iterator gives entries in no set order; sorted, two listings can be compared as
    // they are.
    std::ranges::sort(paths);
    for (std::string& path : paths) list.push_back(std::move(path));
    return Data::FromList(std::move(list));
}

/// Puts a file in place of whatever is at the path, a folder with all in it too, as a damaged disk might.
void WriteDataFile(const std::string& relative, const std::string& text) {
    // Comes first, so that a refused path throws before anything is removed.
    const std::string path = InDataFolder(relative);
    // A file cannot be opened for writing where a folder stands, so the old content has to go
    // before the write.
    RemoveFolder(path);
    WriteFile(path, AsBytes(text));
}

Data Setting(const std::string& key) {
    const DataStorage& settings = *SaveSystem::GlobalState();
    if (!settings.Has(key)) return {};
    // The type is found by asking with two defaults: a stored boolean answers the same both times,
    // while anything else hands back each default, and false differs from true.
    if (settings.Get(key, false) == settings.Get(key, true)) return settings.Get(key, false);
    // The whole number serves as the default for the float, so one call covers both kinds: a
    // stored 3 fails as a float and falls back to 3.0. Widening keeps the float's rounding, so 0.1
    // arrives as about 0.1000000015.
    return double(settings.Get(key, float(settings.Get(key, 0))));
}

}

void BindWorldFunctions(Driver& driver) {
    driver.BindAction("load_scene", [&driver](const Data& arguments) {
        LoadScene(driver, arguments[0].Text(), arguments[1].IsNil() ? "" : arguments[1].Text());
    });
    driver.BindAction("wait_for_scene", [&driver](const Data&) { AwaitSceneChange(driver); });
    driver.BindAction("autosave", [](const Data&) { SaveSystem::AutoSave(); });
    // Answers at once and runs no frames, unlike wait_for_scene, so a script that polls it must
    // let frames pass itself.
    driver.Bind("is_loading", [](const Data&) { return SceneManager::IsChangingScene(); });
    driver.Bind("saves", [](const Data&) { return ListSaves(); });
    driver.Bind("hero_record", [](const Data&) { return HeroRecord(); });
    driver.Bind("hero_look", [](const Data& arguments) { return HeroLook(arguments[0].Text()); });
    driver.Bind("time_saves", [](const Data&) { return TimeSaves(); });
    driver.BindAction("move_save", [](const Data& arguments) { MoveSave(arguments[0].Text(), arguments[1].Text()); });
    driver.Bind("setting", [](const Data& arguments) { return Setting(arguments[0].Text()); });
    // The floating origin's offset in a streamed world: a true position is the shifted one minus it.
    driver.Bind("world_offset", [](const Data&) -> Data {
        const WorldMover* mover = WorldMover::GetInstance();
        if (!mover) return {};
        // With a move of -1000 in x, an object seen at 20 truly stands at 20 - (-1000) = 1020.
        const Vec3 move = mover->CurrentMove();
        return Data::FromFields({{"x", move.x}, {"y", move.y}, {"z", move.z}});
    });
    driver.Bind("data_files", [](const Data&) { return DataFiles(); });
    driver.BindAction("write_data_file",
                      [](const Data& arguments) { WriteDataFile(arguments[0].Text(), arguments[1].Text()); });

    // For a script to compare notes with its next stage.
    driver.BindAction("remember",
                      [](const Data& arguments) { Preferences::SetString(arguments[0].Text(), arguments[1].Text()); });
    driver.Bind("recall", [](const Data& arguments) { return Preferences::GetString(arguments[0].Text()); });
}

}
