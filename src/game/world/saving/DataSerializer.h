#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmorian {

class CharacterProfile;
class DataStorage;
class SaveGame;
class SaveState;

/// The files of saves, settings and profiles. Nothing throws: a failure is logged and gives false or none, and a
/// failed write leaves the earlier file as it was.
class DataSerializer {
public:
    /// Writes the state, with a copy of the header in it, to the header's path.
    static bool Save(const SaveGame& saveGame, SaveState& saveState);
    /// Null, without a message, for a damaged file.
    static std::shared_ptr<SaveState> Load(const SaveGame& saveGame);
    static bool Delete(const SaveGame& saveGame);

    static bool Save(const std::string& filename, DataStorage& settings);
    static std::optional<DataStorage> Load(const std::string& filename);

    static bool Save(const CharacterProfile& profile);
    /// The profile that the text of a CharacterProfile.xml describes, found in `folder`; null when it describes none.
    static std::shared_ptr<CharacterProfile> ReadCharacterProfile(std::string_view description,
                                                                  const std::string& folder);
    static bool Delete(const CharacterProfile& profile);

    /// What cannot be read is left out, and left on the disk.
    static std::vector<std::shared_ptr<CharacterProfile>> ScanForCharacterProfiles(const std::string& saveFolder);
    static std::vector<std::shared_ptr<SaveGame>> ScanForSaveGames(const CharacterProfile& profile);
};

}
