/*
 * Keeps two lists in memory, the profiles and the saves of the current profile, in step with the
 * files that DataSerializer reads, writes and deletes. A change reaches a list only after the file
 * operation has succeeded. Choosing a profile rescans its saves, while scanning the profiles
 * empties the save list until the next scan or change of profile. List entries are shared
 * pointers, and they are compared by identity, not by content.
 */
#include "game/world/saving/SaveGameManager.h"

#include "engine/storage/Files.h"
#include "game/world/saving/DataSerializer.h"

#include <algorithm>

namespace Velmorian {
namespace {

template <class T>
std::shared_ptr<T> At(const std::vector<std::shared_ptr<T>>& list, int index) {
    // The size is cast to int so that a negative index is compared as a signed number; -1 gives
    // null, as does an index equal to the size.
    return index >= 0 && index < int(list.size()) ? list[index] : nullptr;
}

template <class T, class Key>
std::shared_ptr<T> FindBy(const std::vector<std::shared_ptr<T>>& list, Key key, std::string_view wanted) {
    // The key is a member function, applied through each pointer, so the entries must not be null.
    // The first match wins.
    const auto found = std::ranges::find(list, wanted, key);
    return found == list.end() ? nullptr : *found;
}

template <class T>
void SortNewestFirst(std::vector<std::shared_ptr<T>>& list) {
    // A stable sort leaves saves of equal date in the order they had, which keeps the front one in
    // agreement with GetNewestSaveGame.
    std::ranges::stable_sort(list, std::greater(), &T::Timestamp);
}

}

SaveGameManager::SaveGameManager(SaveLocation saveLocation) : m_saveLocation(saveLocation) {
    SaveSystemUtils::CreateDirectory(SaveSystemUtils::GetSaveFolder(saveLocation));
}

SaveGameManager::Profile SaveGameManager::GetCharacterProfile(int index) const {
    return At(m_characterProfiles, index);
}

SaveGameManager::Profile SaveGameManager::GetCharacterProfile(std::string_view uniqueID) const {
    return FindBy(m_characterProfiles, &CharacterProfile::UniqueID, uniqueID);
}

void SaveGameManager::MakeCurrent(Profile profile) {
    // A null profile, as from an index or id that matches nothing, is accepted: there is then no
    // current profile and the save list ends up empty.
    m_currentProfile = std::move(profile);
    ScanForSaveGames();
}

SaveGameManager::Profile SaveGameManager::CreateDefaultCharacterProfile() {
    // The test looks at the list in memory, so ScanForCharacterProfiles has to run first, or
    // profiles on the disk go unnoticed.
    if (!m_characterProfiles.empty()) return nullptr;
    MakeCurrent(CreateNewCharacterProfile("Default"));
    return m_currentProfile;
}

SaveGameManager::Profile SaveGameManager::CreateNewCharacterProfile(std::string name) {
    const std::string uniqueID = Engine::NewUniqueId();
    const std::string folder = SaveSystemUtils::GetProfileFolder(m_saveLocation, uniqueID);
    auto profile = std::make_shared<CharacterProfile>(std::move(name), uniqueID, folder);
    // The profile joins the list only once it is written. It does not become current here.
    if (!DataSerializer::Save(*profile)) return nullptr;
    return m_characterProfiles.emplace_back(std::move(profile));
}

bool SaveGameManager::DeleteCharacterProfile(int index) {
    // A copy of the pointer, which keeps the profile alive while its entry is erased.
    const Profile profile = GetCharacterProfile(index);
    if (!profile || !DataSerializer::Delete(*profile)) return false;
    std::erase(m_characterProfiles, profile);
    return true;
}

void SaveGameManager::ScanForCharacterProfiles() {
    m_characterProfiles = DataSerializer::ScanForCharacterProfiles(SaveSystemUtils::GetSaveFolder(m_saveLocation));
    m_saveGames.clear();
}

void SaveGameManager::SortCharacterProfilesByDate() {
    SortNewestFirst(m_characterProfiles);
}

SaveGameManager::Header SaveGameManager::GetSaveGame(int index) const {
    return At(m_saveGames, index);
}

SaveGameManager::Header SaveGameManager::GetSaveGame(std::string_view uniqueID) const {
    return FindBy(m_saveGames, &Velmorian::SaveGame::UniqueID, uniqueID);
}

SaveGameManager::Header SaveGameManager::GetSaveGameByPath(std::string_view path) const {
    return FindBy(m_saveGames, &Velmorian::SaveGame::SavePath, path);
}

SaveGameManager::Header SaveGameManager::GetNewestSaveGame(std::optional<SaveGameType> type) const {
    Header newest;
    for (const Header& saveGame : m_saveGames) {
        if (type && saveGame->Type() != *type) continue;
        // The whole list is searched, as a new save is appended at the end and may lie out of
        // order. The strict comparison keeps the earlier entry of two with equal dates.
        if (!newest || saveGame->Timestamp() > newest->Timestamp()) newest = saveGame;
    }
    return newest;
}

std::vector<SaveGameManager::Header> SaveGameManager::GetSaveGamesNewestFirst(std::optional<SaveGameType> type) const {
    std::vector<Header> saveGames;
    std::ranges::copy_if(m_saveGames, std::back_inserter(saveGames),
                         [&](const Header& saveGame) { return !type || saveGame->Type() == *type; });
    SortNewestFirst(saveGames);
    return saveGames;
}

bool SaveGameManager::SaveGame(const Header& saveGame, SaveState& saveState) {
    if (!DataSerializer::Save(*saveGame, saveState)) return false;
    // Writing over a save already in the list keeps its place; only a header not yet there is
    // added.
    if (std::ranges::count(m_saveGames, saveGame) == 0) m_saveGames.push_back(saveGame);
    return true;
}

std::shared_ptr<SaveState> SaveGameManager::LoadGame(const Velmorian::SaveGame& saveGame) const {
    return DataSerializer::Load(saveGame);
}

// By value: the caller may pass an entry of m_saveGames, which the erasing moves.
bool SaveGameManager::DeleteSaveGame(Header saveGame) {  // NOLINT(performance-unnecessary-value-param)
    if (!saveGame || !DataSerializer::Delete(*saveGame)) return false;
    std::erase(m_saveGames, saveGame);
    return true;
}

void SaveGameManager::ScanForSaveGames() {
    m_saveGames.clear();
    if (m_currentProfile) m_saveGames = DataSerializer::ScanForSaveGames(*m_currentProfile);
    SortSaveGamesByDate();
}

void SaveGameManager::ForgetVanishedSaveGames() {
    std::erase_if(m_saveGames, [](const Header& saveGame) { return !Engine::FileExists(saveGame->SavePath()); });
}

void SaveGameManager::SortSaveGamesByDate() {
    SortNewestFirst(m_saveGames);
}

void SaveGameManager::TrimNumberOfSaveGames(SaveGameType type, int maxSavesAllowed, const Header& justWritten) {
    SortSaveGamesByDate();
    // A save just written takes one place in advance and is skipped in the loop. With a maximum of
    // 3 and four other saves of the type, the count goes 2, 3, 4, 5: the two newest others stay
    // and the two oldest are deleted.
    int kept = justWritten ? 1 : 0;
    // The loop runs over a copy because DeleteSaveGame erases from m_saveGames.
    for (const Header& saveGame : std::vector(m_saveGames))
        if (saveGame->Type() == type && saveGame != justWritten && ++kept > maxSavesAllowed) DeleteSaveGame(saveGame);
}

}
