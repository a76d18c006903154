#pragma once

#include "engine/services/GamesService.h"
#include "game/core/time/AsyncTask.h"
#include "game/world/saving/SaveGame.h"

namespace Velmorian {

/// A copy of a save in the player's account. Its unique ID is the save's, and names its snapshot.
class CloudSaveGame final : public ISaveGame {
public:
    /// With a new unique ID and version 1.
    static std::shared_ptr<CloudSaveGame> Create();

    /// "title^version^timestamp^type". A title may hold '^' itself.
    static std::string GenerateDescription(const ISaveGame& save);
    /// Reads the last three fields from the right, so that the rest, whatever it holds, is the title. Missing or
    /// unreadable fields give "No Title", version 0, the current time and a manual save.
    static void ParseDescription(std::string_view description, CloudSaveGame& save);

    /// Whether an id may name a file: 32 hexadecimal digits, as the game makes them.
    static bool IsValidID(std::string_view id);

    const std::string& Title() const override { return m_title; }
    const std::string& UniqueID() const override { return m_uniqueID; }
    int Version() const override { return m_version; }
    SaveGameType Type() const override { return m_type; }
    DateTime Timestamp() const override { return m_timestamp; }
    const Bytes& Screenshot() const { return m_screenshot; }

    void SetTitle(std::string title) { m_title = std::move(title); }
    void SetUniqueID(std::string id) { m_uniqueID = std::move(id); }
    void SetVersion(int version) { m_version = version; }
    void SetType(SaveGameType type) { m_type = type; }
    void SetTimestamp(DateTime timestamp) { m_timestamp = timestamp; }
    void SetScreenshot(Bytes screenshot) { m_screenshot = std::move(screenshot); }

private:
    SaveGameType m_type = SaveGameType::ManualSave;
    std::string m_title;
    std::string m_uniqueID;
    int m_version = 0;
    Bytes m_screenshot;
    DateTime m_timestamp = DateTime::Now();
};

/// The copies of saves in the player's account, and the four requests that change them: list, upload, download
/// and delete, one at a time. Each request gives a task, or null while another runs; it finishes when the
/// service answers, also when the connection is lost meanwhile. The list also holds the snapshot of the account's
/// values, which its users leave out.
class CloudSaveGameManager {
public:
    using SaveGamePtr = std::shared_ptr<CloudSaveGame>;
    using BoolTask = std::shared_ptr<AsyncTaskOf<bool>>;
    /// Empty bytes for a failure.
    using BytesTask = std::shared_ptr<AsyncTaskOf<std::optional<Bytes>>>;

    CloudSaveGameManager();
    ~CloudSaveGameManager();
    CloudSaveGameManager(const CloudSaveGameManager&) = delete;
    CloudSaveGameManager& operator=(const CloudSaveGameManager&) = delete;

    bool IsLoaded() const { return m_isLoaded; }
    bool IsBusy() const { return m_isBusy; }
    int SaveGameCount() const { return static_cast<int>(m_saveGames.size()); }
    /// Null for an index out of range.
    SaveGamePtr GetSaveGame(int index) const;
    SaveGamePtr GetSaveGame(std::string_view uniqueID) const;

    /// Uploads; true when the account stored it. A copy that was not listed is added.
    BoolTask AddSaveGame(const SaveGamePtr& saveGame, Bytes data);
    BytesTask LoadSaveGame(const SaveGamePtr& saveGame);
    BoolTask DeleteSaveGame(int index);
    /// Lists the account's copies, newest first, with their covers.
    BoolTask Load();
    void Unload();
    void SortByDate();

private:
    template <class Task>
    std::shared_ptr<Task> Begin();
    void FetchCovers(std::vector<SnapshotInfo> infos, std::size_t next, std::vector<SaveGamePtr> list,
                     const BoolTask& task);

    std::vector<SaveGamePtr> m_saveGames;
    bool m_isLoaded = false;
    bool m_isBusy = false;
    std::shared_ptr<CloudSaveGameManager*> m_self;
};

}
