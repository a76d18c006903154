/*
 * Derives the save system's paths from one root folder per SaveLocation and wraps file access so
 * that failures come back as results. The settings file and the Saves folder lie directly under
 * the root, with one folder per profile inside Saves. It also judges whether the game can be saved
 * now.
 */
#include "game/world/saving/SaveSystemUtils.h"

#include "engine/physics/CharacterMover.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/Files.h"
#include "game/player/root/PlayerController.h"
#include "game/world/saving/CharacterProfile.h"
#include "game/world/saving/FileFailure.h"
#include "game/world/scenes/SceneManager.h"

namespace Velmorian {

bool SaveSystemUtils::CanGameBeSaved() {
    const PlayerController* player = PlayerController::GetInstance();
    // Behind the loading screen a new hero may still lack the start kit, and trimming could take the save being loaded.
    return player && player->CanGameBeSaved() && !SceneManager::IsChangingScene();
}

// CanGameBeSaved() alone decides; the tests after it only look for a cause to name. The first
// match wins, so a dead hero in a fight is reported as dead. The null test must come first,
// because the later ones use the player. The last text covers any refusal that the others do not
// explain.
std::string_view SaveSystemUtils::WhyGameCannotBeSaved() {
    if (CanGameBeSaved()) return {};
    const PlayerController* player = PlayerController::GetInstance();
    if (!player) return "there is no hero";
    if (SceneManager::IsChangingScene()) return "the scene is changing";
    if (player->IsDead()) return "the hero is dead";
    if (!player->IsFullyInitialized()) return "the hero is not ready yet";
    if (player->IsInCombat()) return "the hero is in a fight";
    // A rider or swimmer need not be grounded, so for them the cause lies elsewhere.
    if (!player->GetCharacterController().IsGrounded() && !player->IsRiding() && !player->IsSwimming())
        return "the hero is not on the ground";
    return "the hero's animation does not allow it";
}

std::string SaveSystemUtils::GetPersistentDataFolder(SaveLocation location) {
    switch (location) {
    case SaveLocation::GameFolder: return GameFolder() + "/User";
    case SaveLocation::MyDocuments: return DocumentsFolder() + "/My Games/Velmorian";
    // Leaves the switch to share the final return, which also catches a value outside the enum.
    case SaveLocation::PersistentDataPath: break;
    }
    return PersistentDataFolder();
}

std::string SaveSystemUtils::GetPersistentFolder(SaveLocation location, std::string_view name) {
    return fmt::format("{}/{}", GetPersistentDataFolder(location), name);
}

std::string SaveSystemUtils::GetUserSettingsPath(SaveLocation location) {
    return GetPersistentFolder(location, "user_settings.dat");
}

std::string SaveSystemUtils::GetSaveFolder(SaveLocation location) {
    return GetPersistentFolder(location, "Saves");
}

std::string SaveSystemUtils::GetProfileFolder(SaveLocation location, std::string_view uniqueID) {
    return fmt::format("{}/{}", GetSaveFolder(location), uniqueID);
}

// For a type whose name is QuickSave and the id 7, the file is QuickSave_7.sav in the profile's
// folder.
std::string SaveSystemUtils::GetSavePath(const CharacterProfile& profile, SaveGameType type,
                                         std::string_view uniqueID) {
    return fmt::format("{}/{}_{}.{}", profile.Path(), EnumName(type), uniqueID, SAVE_FILE_EXTENSION);
}

void SaveSystemUtils::CreateDirectory(const std::string& folder) {
    try {
        CreateFolder(folder);
    } catch (const std::system_error& error) {
        Log::Info("{}", error.what());
    }
}

// The picture goes beside the save under the same name, so a.sav gets a.png. The save is written
// first, and if that throws, the picture is not attempted.
bool SaveSystemUtils::WriteSaveFileBytes(const std::string& filename, const SaveFileBytes& bytes) {
    return TryFileOperation([&] {
        WriteFile(filename, bytes.binaryData);
        WriteFile(ChangeExtension(filename, "png"), bytes.screenshotData);
    });
}

// An empty path or picture gives false without a log entry, and no file is touched.
bool SaveSystemUtils::SaveScreenshot(const std::string& filename, ByteView png) {
    if (filename.empty() || png.empty()) return false;
    return TryFileOperation("Could not save screenshot at path: ", filename, [&] { WriteFile(filename, png); });
}

// A missing file is an ordinary case and is not logged. If reading throws, the assignment never
// happens and the result stays empty.
Bytes SaveSystemUtils::LoadScreenshot(const std::string& filename) {
    Bytes png;
    if (FileExists(filename))
        TryFileOperation("Could not load screenshot at path: ", filename, [&] { png = ReadFile(filename); });
    return png;
}

}
