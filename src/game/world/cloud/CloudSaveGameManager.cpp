/*
 * Keeps the list of save copies in the player's account and runs requests on them. A request
 * checks its input, then Begin claims the one busy flag and makes a task; the service's answer
 * updates the list, frees the flag and finishes the task last, so that whoever waits for it finds
 * the new state and can start the next request. Callbacks reach the manager through a weak
 * pointer: an answer that comes after its destruction still finishes the task but leaves the list
 * alone. A copy's title, version, time and type travel in the snapshot's description.
 */
#include "game/world/cloud/CloudSaveGameManager.h"

#include "game/core/utility/Utility.h"

#include <algorithm>
#include <charconv>

namespace Velmorian {
namespace {

constexpr char SEPARATOR = '^';

// Asked for anew at each use instead of being stored, since there may be no service installed.
// Begin makes that check for the requests.
GamesService* Service() {
    return GamesService::IsInstalled() ? &GamesService::Get() : nullptr;
}

// Keeps empty pieces, so "a^^b" gives three, and a text without a separator gives one. The pieces
// are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(SEPARATOR, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

}

std::shared_ptr<CloudSaveGame> CloudSaveGame::Create() {
    auto save = std::make_shared<CloudSaveGame>();
    save->m_uniqueID = Utility::GetUniqueID();
    save->m_version = 1;
    return save;
}

bool CloudSaveGame::IsValidID(std::string_view id) {
    // Letters of both cases pass. An empty ID fails on its length, so a save that was never given
    // one is turned away by upload and download.
    return id.size() == 32 && std::ranges::all_of(id, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

std::string CloudSaveGame::GenerateDescription(const ISaveGame& save) {
    // ParseDescription counts these fields from the right, so their number and order can only
    // change in both places together.
    return fmt::format("{0}^{1}^{2}^{3}", save.Title(), save.Version(), save.Timestamp().ToString(),
                       EnumName(save.Type()));
}

void CloudSaveGame::ParseDescription(std::string_view description, CloudSaveGame& save) {
    const std::vector<std::string_view> pieces = Split(description);
    // Defaults come first, so that a timestamp that cannot be read leaves a usable value behind.
    save.m_version = 0;
    save.m_timestamp = DateTime::Now();
    save.m_type = SaveGameType::ManualSave;
    if (pieces.size() < 4) {
        // Not one of ours, such as the snapshot of the account's values: all of it is the title.
        save.m_title = description.empty() ? "No Title" : std::string(description);
        return;
    }
    const std::size_t typeAt = pieces.size() - 1;
    std::string title;
    // Joins the title again. "A^B^3^time^type" has five pieces: typeAt is 4, the version is at 2,
    // the timestamp at 3, and the loop puts pieces 0 and 1 back together as "A^B".
    for (std::size_t i = 0; i + 3 < pieces.size(); ++i) title += (i ? "^" : "") + std::string(pieces[i]);
    save.m_title = title.empty() ? "No Title" : title;
    const std::string_view version = pieces[typeAt - 2];
    // Only the error code counts, so "12x" still reads as 12, while text without a leading number
    // or one too large for an int gives 0.
    if (std::from_chars(version.data(), version.data() + version.size(), save.m_version).ec != std::errc())
        save.m_version = 0;
    if (const auto timestamp = DateTime::Parse(pieces[typeAt - 1])) save.m_timestamp = *timestamp;
    save.m_type = Utility::ToEnum<SaveGameType>(pieces[typeAt]).value_or(SaveGameType::ManualSave);
}

// The shared pointer owns just a pointer to the manager, not the manager itself. It dies with the
// manager, which is how the callbacks' weak pointers learn that it is gone.
CloudSaveGameManager::CloudSaveGameManager() : m_self(std::make_shared<CloudSaveGameManager*>(this)) {
    // Of two versions of one copy, the one written later wins; on a tie, the account's.
    if (GamesService* service = Service())
        service->SetConflictResolver([](const SnapshotInfo& stored, const SnapshotInfo& conflicting) {
            return conflicting.modifiedTime > stored.modifiedTime;
        });
}

CloudSaveGameManager::~CloudSaveGameManager() {
    if (GamesService* service = Service()) service->SetConflictResolver({});
}

CloudSaveGameManager::SaveGamePtr CloudSaveGameManager::GetSaveGame(int index) const {
    return index >= 0 && index < SaveGameCount() ? m_saveGames[static_cast<std::size_t>(index)] : nullptr;
}

CloudSaveGameManager::SaveGamePtr CloudSaveGameManager::GetSaveGame(std::string_view uniqueID) const {
    const auto found = std::ranges::find(m_saveGames, uniqueID, &CloudSaveGame::UniqueID);
    return found == m_saveGames.end() ? nullptr : *found;
}

// The gate for all requests. Whoever gets a task must see to it that the answer clears m_isBusy,
// or every later request gives null. That is why input is checked before this call: an early
// return after it would leave the flag set.
template <class Task>
std::shared_ptr<Task> CloudSaveGameManager::Begin() {
    if (m_isBusy || !Service()) return nullptr;
    m_isBusy = true;
    return std::make_shared<Task>();
}

CloudSaveGameManager::BoolTask CloudSaveGameManager::AddSaveGame(const SaveGamePtr& saveGame, Bytes data) {
    if (!saveGame || !CloudSaveGame::IsValidID(saveGame->UniqueID())) return nullptr;
    auto task = Begin<AsyncTaskOf<bool>>();
    if (!task) return nullptr;
    const std::weak_ptr<CloudSaveGameManager*> self = m_self;
    Service()->Commit(saveGame->UniqueID(), CloudSaveGame::GenerateDescription(*saveGame), saveGame->Screenshot(),
                      std::move(data), [self, task, saveGame](SnapshotStatus status) {
                          const bool stored = status == SnapshotStatus::Success;
                          if (const auto manager = self.lock()) {
                              CloudSaveGameManager& it = **manager;
                              it.m_isBusy = false;
                              // Compares pointers, so uploading a listed object again does not
                              // list it twice. A new one goes to the end, whatever its date, until
                              // SortByDate runs.
                              if (stored && std::ranges::find(it.m_saveGames, saveGame) == it.m_saveGames.end())
                                  it.m_saveGames.push_back(saveGame);
                          }
                          task->Finish(stored);
                      });
    return task;
}

CloudSaveGameManager::BytesTask CloudSaveGameManager::LoadSaveGame(const SaveGamePtr& saveGame) {
    if (!saveGame || !CloudSaveGame::IsValidID(saveGame->UniqueID())) return nullptr;
    auto task = Begin<AsyncTaskOf<std::optional<Bytes>>>();
    if (!task) return nullptr;
    const std::weak_ptr<CloudSaveGameManager*> self = m_self;
    Service()->Open(saveGame->UniqueID(), [self, task](SnapshotStatus status, Snapshot snapshot) {
        if (const auto manager = self.lock()) (**manager).m_isBusy = false;
        // The missing value stands for failure, which keeps it apart from a snapshot that was read
        // but holds no bytes.
        task->Finish(status == SnapshotStatus::Success ? std::optional(std::move(snapshot.data)) : std::nullopt);
    });
    return task;
}

CloudSaveGameManager::BoolTask CloudSaveGameManager::DeleteSaveGame(int index) {
    const SaveGamePtr saveGame = GetSaveGame(index);
    if (!saveGame) return nullptr;
    auto task = Begin<AsyncTaskOf<bool>>();
    if (!task) return nullptr;
    const std::weak_ptr<CloudSaveGameManager*> self = m_self;
    // The callback holds the save instead of the index, because Unload and SortByDate do not wait
    // for a running request and may change the list meanwhile.
    Service()->Delete(saveGame->UniqueID(), [self, task, saveGame](SnapshotStatus status) {
        const bool deleted = status == SnapshotStatus::Success;
        if (const auto manager = self.lock()) {
            CloudSaveGameManager& it = **manager;
            it.m_isBusy = false;
            if (deleted) std::erase(it.m_saveGames, saveGame);
        }
        task->Finish(deleted);
    });
    return task;
}

CloudSaveGameManager::BoolTask CloudSaveGameManager::Load() {
    auto task = Begin<AsyncTaskOf<bool>>();
    if (!task) return nullptr;
    const std::weak_ptr<CloudSaveGameManager*> self = m_self;
    Service()->List([self, task](SnapshotStatus status, std::vector<SnapshotInfo> infos) {
        const auto manager = self.lock();
        if (!manager) return task->Finish(false);
        CloudSaveGameManager& it = **manager;
        if (status != SnapshotStatus::Success) {
            // A failed listing drops the old list too, so the manager counts as not loaded.
            it.m_saveGames.clear();
            it.m_isLoaded = false;
            it.m_isBusy = false;
            return task->Finish(false);
        }
        // Only names that the game itself gives ever become the ids of saves, and so paths.
        std::erase_if(infos, [](const SnapshotInfo& info) { return !CloudSaveGame::IsValidID(info.name); });
        // The busy flag stays set here. FetchCovers frees it at its end, so the listing and its
        // covers count as one request.
        it.FetchCovers(std::move(infos), 0, {}, task);
    });
    return task;
}

// Fetches one cover, then calls itself from the answer: three infos give calls with next at 0, 1
// and 2, and a last one at 3 that publishes the list. Until then the list travels as a parameter
// and m_saveGames keeps its old content. Should the service go away in between, the copies
// gathered so far are published.
void CloudSaveGameManager::FetchCovers(std::vector<SnapshotInfo> infos, std::size_t next, std::vector<SaveGamePtr> list,
                                       const BoolTask& task) {
    if (next == infos.size() || !Service()) {
        m_saveGames = std::move(list);
        m_isLoaded = true;
        m_isBusy = false;
        SortByDate();
        return task->Finish(true);
    }
    auto save = std::make_shared<CloudSaveGame>();
    save->SetUniqueID(infos[next].name);
    CloudSaveGame::ParseDescription(infos[next].description, *save);
    // Copied beforehand, because the call below also moves infos into its callback, and the order
    // in which arguments are evaluated is not fixed.
    const std::string address = infos[next].coverAddress;
    const std::weak_ptr<CloudSaveGameManager*> self = m_self;
    Service()->FetchCover(address, [self, infos = std::move(infos), next, list = std::move(list), save,
                                    task](SnapshotStatus, Bytes cover) mutable {
        // The status is ignored on purpose of the listing: a copy is listed whether or not its
        // cover arrived.
        save->SetScreenshot(std::move(cover));
        list.push_back(save);
        const auto manager = self.lock();
        if (!manager) return task->Finish(false);
        (**manager).FetchCovers(std::move(infos), next + 1, std::move(list), task);
    });
}

// Empties only the local list. The account keeps its copies, and a request that is already running
// goes on.
void CloudSaveGameManager::Unload() {
    m_saveGames.clear();
    m_isLoaded = false;
}

void CloudSaveGameManager::SortByDate() {
    // Newest first; being stable, the sort keeps copies with equal timestamps in their order.
    std::ranges::stable_sort(m_saveGames, std::greater(), &CloudSaveGame::Timestamp);
}

}
