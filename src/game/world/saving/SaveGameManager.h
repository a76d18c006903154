#pragma once

#include "game/world/saving/CharacterProfile.h"
#include "game/world/saving/SaveSystemUtils.h"

#include <vector>

namespace Velmorian {

class SaveState;

/// The profiles on the device, and the saves of the current one. Lookups give null when nothing matches.
///
/// Scanning reads every save whole, so it is done once; saving and deleting keep the list up to date.
class SaveGameManager {
public:
    using Profile = std::shared_ptr<CharacterProfile>;
    using Header = std::shared_ptr<Velmorian::SaveGame>;

    /// Creates the save folder, but scans nothing.
    explicit SaveGameManager(SaveLocation saveLocation);

    int CharacterProfileCount() const { return int(m_characterProfiles.size()); }
    const Profile& CurrentProfile() const { return m_currentProfile; }
    Profile GetCharacterProfile(int index) const;
    Profile GetCharacterProfile(std::string_view uniqueID) const;
    void ChangeCharacterProfile(int index) { MakeCurrent(GetCharacterProfile(index)); }
    void ChangeCharacterProfile(std::string_view uniqueID) { MakeCurrent(GetCharacterProfile(uniqueID)); }
    /// Only when there is no profile yet; it becomes the current one.
    Profile CreateDefaultCharacterProfile();
    Profile CreateNewCharacterProfile(std::string name);
    /// The current profile stays current even when it is the one deleted.
    bool DeleteCharacterProfile(int index);
    /// Also empties the save list.
    void ScanForCharacterProfiles();
    void SortCharacterProfilesByDate();

    int SaveGameCount() const { return int(m_saveGames.size()); }
    Header GetSaveGame(int index) const;
    Header GetSaveGame(std::string_view uniqueID) const;
    Header GetSaveGameByPath(std::string_view path) const;
    /// Of any type unless one is given.
    Header GetNewestSaveGame(std::optional<SaveGameType> type = {}) const;
    /// The same order as GetNewestSaveGame's choice: of equal dates, the one nearer the front first.
    std::vector<Header> GetSaveGamesNewestFirst(std::optional<SaveGameType> type = {}) const;
    /// On success a new header joins the end of the list.
    bool SaveGame(const Header& saveGame, SaveState& saveState);
    std::shared_ptr<SaveState> LoadGame(const Velmorian::SaveGame& saveGame) const;
    bool DeleteSaveGame(int index) { return DeleteSaveGame(GetSaveGame(index)); }
    bool DeleteSaveGame(Header saveGame);
    void ScanForSaveGames();
    /// Drops the saves whose file is gone from the disk, which is cheap enough to do whenever a list is shown.
    void ForgetVanishedSaveGames();
    /// Newest first.
    void SortSaveGamesByDate();
    /// Deletes all but the newest saves of the type. `justWritten` counts as the newest whatever its timestamp says,
    /// as the clock may have been put back.
    void TrimNumberOfSaveGames(SaveGameType type, int maxSavesAllowed, const Header& justWritten = nullptr);

private:
    void MakeCurrent(Profile profile);

    SaveLocation m_saveLocation;
    std::vector<Profile> m_characterProfiles;
    Profile m_currentProfile;
    std::vector<Header> m_saveGames;
};

}
