/*
 * Moves save states, settings and profile descriptions between memory and disk, and scans folders
 * to list profiles and their saves. SaveFormat turns states and settings into bytes and back,
 * while a profile is a folder with a small XML description in it. Most file work runs inside
 * TryFileOperation, which turns an exception into a logged false; the readers of saves and
 * descriptions catch their own. A scan keeps only the header of each save, and Load reads the file
 * again for the whole state.
 */
#include "game/world/saving/DataSerializer.h"

#include "engine/storage/Files.h"
#include "engine/storage/Xml.h"
#include "game/world/saving/CharacterProfile.h"
#include "game/world/saving/DataStorage.h"
#include "game/world/saving/FileFailure.h"
#include "game/world/saving/SaveFormat.h"
#include "game/world/saving/SaveState.h"
#include "game/world/saving/SaveSystemUtils.h"

namespace Velmorian {
namespace {

constexpr std::string_view WRITE_FAILED = "Could not serialize SaveState at path: ";

bool ExistsOrLog(const std::string& path, LogType type) {
    if (FileExists(path)) return true;
    Log::Write(type, "Save path doesn't exist: " + path);
    return false;
}

std::string DescriptionPath(const std::string& profileFolder) {
    return profileFolder + "/CharacterProfile.xml";
}

// Null both when the file cannot be read and when its text describes no profile; the scan treats
// the two alike and tries a recovery.
std::shared_ptr<CharacterProfile> ReadDescription(const std::string& folder) {
    Bytes description;
    try {
        description = ReadFile(DescriptionPath(folder));
    } catch (const std::system_error&) {
        return nullptr;
    }
    return DataSerializer::ReadCharacterProfile(AsText(description), folder);
}

// Accepts 32 lower-case hexadecimal digits and nothing else. It keeps the recovery from turning an
// unrelated folder, such as one named Backup, into a profile.
bool IsUniqueID(std::string_view text) {
    return text.size() == 32 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string_view FolderName(std::string_view folder) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole text is returned;
    // a/b gives b. The result is a view into the caller's string.
    return folder.substr(folder.rfind('/') + 1);
}

std::vector<std::string> SaveFilesIn(const std::string& folder) {
    return ListFiles(folder, fmt::format(".{}", SaveSystemUtils::SAVE_FILE_EXTENSION));
}

/// A folder that the game made, full of saves, whose description is lost: the saves are not to be hidden for that.
std::shared_ptr<CharacterProfile> RecoverCharacterProfile(const std::string& folder) {
    const std::string_view uniqueID = FolderName(folder);
    if (!IsUniqueID(uniqueID) || SaveFilesIn(folder).empty()) return nullptr;
    auto profile = std::make_shared<CharacterProfile>("Default", std::string(uniqueID), folder, DateTime::Now());
    // Written at once so that the next scan finds a description. If that fails, the profile is
    // still returned, and the next scan recovers it again.
    if (DataSerializer::Save(*profile))
        Log::Warning("Recovered the profile in {}: its description could not be read, and was written again", folder);
    else
        Log::Warning("Recovered the profile in {}: its description could not be read, nor written again", folder);
    return profile;
}

/// What a write or a delete that was cut short leaves: a file that never took its place, and a picture without its
/// save. Nothing else writes there while the folder is scanned.
void RemoveLeftovers(const std::string& folder) {
    std::vector<std::string> leftovers = ListFiles(folder, ".tmp");
    for (const std::string& picture : ListFiles(folder, ".png"))
        if (!FileExists(ChangeExtension(picture, SaveSystemUtils::SAVE_FILE_EXTENSION))) leftovers.push_back(picture);
    // Each file is removed in an operation of its own, so one that cannot be deleted does not stop
    // the rest.
    for (const std::string& path : leftovers)
        if (TryFileOperation([&] { RemoveFile(path); })) Log::Info("Removed a leftover file: {}", path);
}

}

std::shared_ptr<CharacterProfile> DataSerializer::ReadCharacterProfile(std::string_view description,
                                                                       const std::string& folder) {
    const std::optional<XmlElement> root = ParseXml(description);
    if (!root || root->name != "CharacterProfile") return nullptr;
    const std::string title(root->ChildText("Title"));
    const std::string uniqueID(root->ChildText("UniqueID"));
    if (title.empty() || uniqueID.empty()) return nullptr;
    // A missing or malformed date does not cost the player the profile, unlike a missing title or
    // id: the current time stands in.
    const DateTime created = DateTime::Parse(root->ChildText("CreationDate")).value_or(DateTime::Now());
    return std::make_shared<CharacterProfile>(title, uniqueID, folder, created);
}

bool DataSerializer::Save(const SaveGame& saveGame, SaveState& saveState) {
    // The header has to be in the state before it is written, because ScanForSaveGames builds its
    // list from that copy and leaves out a state without one. The caller's state keeps the copy
    // even when the write fails.
    saveState.saveGameCustom = std::make_shared<SaveGame>(saveGame);
    const std::string& path = saveGame.SavePath();
    return TryFileOperation(WRITE_FAILED, path, [&] { WriteFile(path, SaveFormat::Write(saveState)); });
}

std::shared_ptr<SaveState> DataSerializer::Load(const SaveGame& saveGame) {
    if (!ExistsOrLog(saveGame.SavePath(), LogType::Warning)) return nullptr;
    try {
        return std::make_shared<SaveState>(SaveFormat::ReadSaveState(ReadFile(saveGame.SavePath())));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

bool DataSerializer::Delete(const SaveGame& saveGame) {
    return TryFileOperation([&] {
        // The save goes first. If the picture then cannot be removed, it is a picture without a
        // save, which RemoveLeftovers clears at the next scan; in the other order a listed save
        // could lose its picture.
        RemoveFile(saveGame.SavePath());
        RemoveFile(saveGame.ScreenshotPath());
    });
}

bool DataSerializer::Save(const std::string& filename, DataStorage& settings) {
    return TryFileOperation(WRITE_FAILED, filename, [&] { WriteFile(filename, SaveFormat::Write(settings)); });
}

std::optional<DataStorage> DataSerializer::Load(const std::string& filename) {
    // RemoveLeftovers covers only profile folders, so the settings' own temporary file is removed
    // here. A failure to do so does not stop the load.
    if (FileExists(filename + ".tmp")) TryFileOperation([&] { RemoveFile(filename + ".tmp"); });
    // Stays empty when there is no file and also when reading throws, so a caller cannot tell the
    // two apart by the result.
    std::optional<DataStorage> settings;
    // Every first launch is without settings, which is nothing to warn about.
    if (ExistsOrLog(filename, LogType::Info))
        TryFileOperation([&] { settings = SaveFormat::ReadSettings(ReadFile(filename)); });
    return settings;
}

bool DataSerializer::Save(const CharacterProfile& profile) {
    XmlElement description{"CharacterProfile"};
    description.children = {
        {"Title", profile.Title()}, {"UniqueID", profile.UniqueID()}, {"CreationDate", profile.Timestamp().ToString()}};
    return TryFileOperation("Could not save character profile at path: ", profile.Path(), [&] {
        // The folder must exist before the description can be written into it.
        CreateFolder(profile.Path());
        WriteFile(DescriptionPath(profile.Path()), AsBytes(WriteXml(description)));
    });
}

bool DataSerializer::Delete(const CharacterProfile& profile) {
    return TryFileOperation([&] { RemoveFolder(profile.Path()); });
}

std::vector<std::shared_ptr<CharacterProfile>> DataSerializer::ScanForCharacterProfiles(const std::string& saveFolder) {
    std::vector<std::shared_ptr<CharacterProfile>> profiles;
    for (const std::string& folder : ListFolders(saveFolder)) {
        auto profile = ReadDescription(folder);
        if (!profile) profile = RecoverCharacterProfile(folder);
        if (profile) profiles.push_back(std::move(profile));
    }
    return profiles;
}

std::vector<std::shared_ptr<SaveGame>> DataSerializer::ScanForSaveGames(const CharacterProfile& profile) {
    RemoveLeftovers(profile.Path());
    std::vector<std::shared_ptr<SaveGame>> saveGames;
    int unreadable = 0;
    for (const std::string& path : SaveFilesIn(profile.Path())) {
        std::shared_ptr<SaveGame> header;
        try {
            // The whole state is parsed although only its header is kept, so a file whose header
            // is intact but whose remainder cannot be read is not listed.
            header = SaveFormat::ReadSaveState(ReadFile(path)).saveGameCustom;
        } catch (const std::runtime_error& error) {
            Log::Write(LogType::Exception, fmt::format("{}: {}", path, error.what()));
        }
        // Reached after an exception and also for a state that holds no header; both are counted.
        if (!header) {
            ++unreadable;
            continue;
        }
        // The header takes the path where the file was found, so later calls to Load and Delete
        // act on this very file.
        header->SetSavePath(path);
        saveGames.push_back(std::move(header));
    }
    // With 2 unreadable and 5 listed saves, the message says 2 of the 7.
    if (unreadable > 0)
        Log::Warning("{} of the {} saves in {} could not be read, and are not listed", unreadable,
                     unreadable + int(saveGames.size()), profile.Path());
    return saveGames;
}

}
