#pragma once

#include "engine/storage/Bytes.h"
#include "game/world/saving/SaveGame.h"

#include <optional>

namespace Velmorian {

/// Which folder holds saves and settings.
enum class SaveLocation { PersistentDataPath, GameFolder, MyDocuments };

/// The paths of the save system, and its raw file operations. These log a failure instead of throwing.
class SaveSystemUtils {
public:
    static constexpr std::string_view SAVE_FILE_EXTENSION = "sav";

    /// A save and its picture, as they are moved to and from the cloud.
    struct SaveFileBytes {
        Engine::Bytes binaryData;
        Engine::Bytes screenshotData;
    };

    /// Whether there is a player, and one who may be saved right now.
    static bool CanGameBeSaved();
    /// Empty when the game can be saved; else why not, for the log.
    static std::string_view WhyGameCannotBeSaved();

    static std::string GetPersistentDataFolder(SaveLocation location);
    static std::string GetPersistentFolder(SaveLocation location, std::string_view name);
    static std::string GetUserSettingsPath(SaveLocation location);
    static std::string GetSaveFolder(SaveLocation location);
    /// The ids must be the game's own, never text from a file.
    static std::string GetProfileFolder(SaveLocation location, std::string_view uniqueID);
    static std::string GetSavePath(const CharacterProfile& profile, SaveGameType type, std::string_view uniqueID);

    /// A failure is left for the write that follows to report.
    static void CreateDirectory(const std::string& folder);

    static bool WriteSaveFileBytes(const std::string& filename, const SaveFileBytes& bytes);

    static bool SaveScreenshot(const std::string& filename, Engine::ByteView png);
    /// Empty when there is no such file.
    static Engine::Bytes LoadScreenshot(const std::string& filename);
};

}
