/*
 * Shows the device's saves and the account's cloud copies as two lists and moves saves between
 * them. The public methods start coroutines, which ask before replacing a newer save, check again
 * that the connection and selection still hold, and hand the network work to Transfer. Transfer
 * owns the busy flag, the loading box, the rebuilding of the lists and the single error message,
 * which the work leaves in m_pendingError. A disconnection empties the lists at any moment, so
 * code after a co_await can't assume that an earlier check still holds.
 */
#include "game/ui/menus/UISaveSyncMenu.h"

#include <algorithm>

#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "game/ui/framework/UIDialogBox.h"
#include "game/ui/framework/UILoadingDialogBox.h"
#include "game/world/cloud/CloudSaveGameManager.h"
#include "game/world/cloud/GooglePlayService.h"
#include "game/world/saving/CharacterProfile.h"
#include "game/world/saving/SaveGameManager.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {
namespace {

using Layout = UIDialogBox::ButtonLayout;

constexpr std::string_view DISCONNECTED = "You have been disconnected from the cloud save service!";

SaveGameManager& LocalSaves() {
    return *SaveSystem::GetSaveGameManager();
}

// The account's key-value data sits among the cloud saves under a reserved ID. It isn't a playable
// save, so CreateEntries gives it no entry and DownloadAllAsync passes over it.
bool IsKeyValueSnapshot(const ISaveGame& save) {
    return save.UniqueID() == ICloudStorage::SAVE_ID;
}

/// The save's file and its picture; a save that has no picture yet goes without one.
std::optional<SaveSystemUtils::SaveFileBytes> ReadSave(const SaveGame& save) {
    // An exception from either read is logged here and becomes an empty result, so the upload
    // routines test the optional instead of catching anything themselves.
    try {
        return SaveSystemUtils::SaveFileBytes{ReadFile(save.SavePath()),
                                              SaveSystemUtils::LoadScreenshot(save.ScreenshotPath())};
    } catch (const std::exception& error) {
        Log::Error("Could not read save game at path: {} ({})", save.SavePath(), error.what());
        return std::nullopt;
    }
}

/// Writes a downloaded copy over its save, or as a new save of the current profile. The copy's ID came from the
/// account, so one that is not the game's own never becomes a path.
bool WriteDownloaded(const CloudSaveGame& copy, const Bytes& data) {
    if (!CloudSaveGame::IsValidID(copy.UniqueID())) {
        Log::Error("Refused to write a cloud save with the id '{}'", copy.UniqueID());
        return false;
    }
    const SaveSystemUtils::SaveFileBytes bytes{data, copy.Screenshot()};
    // A save the device already has is overwritten at its own path, whichever profile is current.
    // The code below is for IDs that are new to the device.
    if (const auto local = LocalSaves().GetSaveGame(copy.UniqueID()))
        return SaveSystemUtils::WriteSaveFileBytes(local->SavePath(), bytes);
    // A new save's path is built from a profile, so one is created when there is none yet, as on a
    // fresh install. The profile is read again afterwards, and if it is still null the write
    // counts as failed.
    if (LocalSaves().CharacterProfileCount() == 0 || !LocalSaves().CurrentProfile())
        LocalSaves().CreateDefaultCharacterProfile();
    const auto& profile = LocalSaves().CurrentProfile();
    if (!profile) return false;
    SaveSystemUtils::CreateDirectory(profile->Path());
    return SaveSystemUtils::WriteSaveFileBytes(SaveSystemUtils::GetSavePath(*profile, copy.Type(), copy.UniqueID()),
                                               bytes);
}

/// What an upload puts into the copy, so that a failed one can be undone.
struct CopyValues {
    // The unique ID is left out on purpose of this set: it ties the copy to its device save and
    // stays the same whether the upload succeeds or is undone.
    SaveGameType type;
    std::string title;
    DateTime timestamp;
    int version;
    Bytes screenshot;

    static CopyValues Of(const CloudSaveGame& copy) {
        return {copy.Type(), copy.Title(), copy.Timestamp(), copy.Version(), copy.Screenshot()};
    }
    void Into(CloudSaveGame& copy) const {
        copy.SetType(type);
        copy.SetTitle(title);
        copy.SetTimestamp(timestamp);
        copy.SetVersion(version);
        copy.SetScreenshot(screenshot);
    }
};

}

void UISaveSyncMenu::Describe(Type<UISaveSyncMenu>& type) {
    type.Base<UISubMenu>();
    type.Field("dialogBox", &UISaveSyncMenu::m_dialogBox);
    type.Field("loadingDialogBox", &UISaveSyncMenu::m_loadingDialogBox);
    type.Field("uploadButton", &UISaveSyncMenu::m_uploadButton);
    type.Field("uploadAllButton", &UISaveSyncMenu::m_uploadAllButton);
    type.Field("downloadButton", &UISaveSyncMenu::m_downloadButton);
    type.Field("downloadAllButton", &UISaveSyncMenu::m_downloadAllButton);
    type.Field("deleteButton", &UISaveSyncMenu::m_deleteButton);
    type.Field("saveEntryTemplate", &UISaveSyncMenu::m_saveEntryTemplate);
    type.Field("localSaveEntryRoot", &UISaveSyncMenu::m_localSaveEntryRoot);
    type.Field("cloudSaveEntryRoot", &UISaveSyncMenu::m_cloudSaveEntryRoot);
    type.Field("localEmptyHint", &UISaveSyncMenu::m_localEmptyHint);
    type.Field("cloudEmptyHint", &UISaveSyncMenu::m_cloudEmptyHint);
    // These strings are the names under which the actions are registered, so they have to stay in
    // step with whatever refers to them when a method is renamed.
    type.Message("UploadSave", &UISaveSyncMenu::UploadSave);
    type.Message("UploadAllSaves", &UISaveSyncMenu::UploadAllSaves);
    type.Message("DownloadSave", &UISaveSyncMenu::DownloadSave);
    type.Message("DownloadAllSaves", &UISaveSyncMenu::DownloadAllSaves);
    type.Message("DeleteCloudSave", &UISaveSyncMenu::DeleteCloudSave);
}

bool UISaveSyncMenu::IsConnected() {
    return GooglePlayService::IsConnected();
}

CloudSaveGameManager* UISaveSyncMenu::Cloud() const {
    return GooglePlayService::SaveGameManager();
}

void UISaveSyncMenu::OnEnter() {
    UISubMenu::OnEnter();
    // The pool is built on the first entry and kept, so later visits reuse its entry objects.
    if (!m_entryPool) m_entryPool = std::make_unique<Pool<UISaveGameEntry>>(m_saveEntryTemplate);
    GooglePlayService::Disconnected().Add(this, &UISaveSyncMenu::HandleCloudServiceDisconnected);
    ClearEntries();
    CloudSaveGameManager* cloud = Cloud();
    // A list loaded before the connection went away no longer reflects the account. Unloading it
    // sends the code to FetchAsync, which reports the missing connection, instead of showing the
    // old list.
    if (cloud && cloud->IsLoaded() && !IsConnected()) cloud->Unload();
    if (cloud && cloud->IsLoaded())
        CreateEntries();
    else
        StartRoutine(FetchAsync());
}

void UISaveSyncMenu::OnExit() {
    UISubMenu::OnExit();
    // Pairs with the Add in OnEnter. Without it the handler would react while the screen is
    // closed, and each new visit would add it once more.
    GooglePlayService::Disconnected().Remove(this, &UISaveSyncMenu::HandleCloudServiceDisconnected);
}

Routine UISaveSyncMenu::FetchAsync() {
    // The connection is tested after the wait, so the answer is that of the next frame and not of
    // the moment the screen was entered.
    co_await NextFrame();
    if (!IsConnected() || !Cloud()) {
        // Without a connection this still lists the device's saves, which can be selected and
        // deleted offline.
        CreateEntries();
        const auto answer =
            m_dialogBox->Open("Save sync is not available! You are not connected to a Google account.", Layout::OK);
        co_await answer;
        co_return;
    }
    // The lambda captures nothing and takes what it needs as parameters, because a coroutine
    // copies its parameters into its own frame, while captures stay in the lambda object. The
    // other work lambdas follow the same pattern.
    auto work = [](UISaveSyncMenu* self) -> Routine {
        const auto task = self->Cloud()->Load();
        co_await task;
        // A missing task and a task that ended with false are treated as the same failure. The
        // text is only stored here; Transfer shows it once the loading box has closed.
        if (!task || !task->Value()) self->m_pendingError = "Failed to get the available save games from the cloud!";
    };
    m_loadingDialogBox->Open("Fetching list of available cloud saves...");
    Routine transfer = Transfer(work(this), false);
    co_await std::move(transfer);
}

// Callers open the loading box with their own text first, and this closes it. The order matters:
// the busy flag falls and the box closes before any message opens, and the lists are rebuilt
// before the error is shown, so the player returns to usable lists.
Routine UISaveSyncMenu::Transfer(Routine work, bool rescanLocal) {
    m_isBusy = true;
    // Drops an error left by an earlier transfer that ended in a disconnection, since that path
    // returns without showing it.
    m_pendingError.clear();
    co_await std::move(work);
    // Downloads write files directly, so the save manager learns of new saves through this scan.
    // It has to come before CreateEntries, which reads the manager's list.
    if (rescanLocal) LocalSaves().ScanForSaveGames();
    m_loadingDialogBox->Close();
    m_isBusy = false;
    if (m_disconnectedWhileBusy) {
        // The lists were emptied by the disconnection and stay so until the screen is entered again.
        Routine message = ShowHeldDisconnection();
        co_await std::move(message);
        co_return;
    }
    ClearEntries();
    CreateEntries();
    if (m_pendingError.empty()) co_return;
    // The exchange empties the member while passing the text on, so the same error can't appear a
    // second time.
    const auto answer = m_dialogBox->Open(std::exchange(m_pendingError, {}), Layout::OK);
    co_await answer;
}

// Appends without clearing, so the lists must be empty beforehand; otherwise each save would be
// listed twice. Device saves come regardless of the connection, cloud copies only while connected.
void UISaveSyncMenu::CreateEntries() {
    for (int i = 0; i < LocalSaves().SaveGameCount(); ++i)
        AddEntry(LocalSaves().GetSaveGame(i), false, *m_localSaveEntryRoot);
    if (CloudSaveGameManager* cloud = Cloud(); cloud && IsConnected())
        for (int i = 0; i < cloud->SaveGameCount(); ++i)
            if (!IsKeyValueSnapshot(*cloud->GetSaveGame(i)))
                AddEntry(cloud->GetSaveGame(i), true, *m_cloudSaveEntryRoot);
    // Looks at the entries made and not at the managers' counts. If the cloud holds just the
    // key-value snapshot, its count is 1 but no entry exists, so the cloud hint is shown.
    const auto shown = [this](bool isCloudSave) {
        return std::ranges::any_of(m_entries, [&](const Listed& each) { return each.isCloudSave == isCloudSave; });
    };
    if (m_localEmptyHint) m_localEmptyHint->SetActive(!shown(false));
    if (m_cloudEmptyHint) m_cloudEmptyHint->SetActive(!shown(true));
    Select(nullptr);
}

void UISaveSyncMenu::AddEntry(std::shared_ptr<ISaveGame> save, bool isCloudSave, GameObject& root) {
    UISaveGameEntry& entry = m_entryPool->GetObject();
    entry.Owner().SetName(isCloudSave ? "Cloud Save" : "Device Save");
    entry.Owner().SetParent(&root, Keep::LocalPose);
    // A pooled entry may come back from any earlier position, so it is moved to the end to keep
    // the order in which the saves are added.
    entry.Owner().SetAsLastSibling();
    entry.SetSaveGame(std::move(save));
    entry.Clicked.Add(this, [this](UISaveGameEntry& clicked) { Select(&clicked); });
    m_entries.push_back({&entry, isCloudSave});
}

void UISaveSyncMenu::ClearEntries() {
    // The selection goes first, while the entry is still in use, so that its highlight is removed
    // before it returns to the pool.
    Select(nullptr);
    if (m_entryPool) {
        // AddEntry subscribes every time it takes an entry. If the old handler stayed on a pooled
        // entry, one click after reuse would call Select twice.
        m_entryPool->ForEachActiveObject([this](UISaveGameEntry& entry) { entry.Clicked.RemoveAll(this); });
        m_entryPool->FreeAllObjects();
    }
    m_entries.clear();
}

// Null, or an entry without a save, clears the selection. The old entry is deselected before the
// new one is selected, so clicking the same entry again leaves it highlighted.
void UISaveSyncMenu::Select(UISaveGameEntry* entry) {
    if (m_selectedEntry) m_selectedEntry->OnDeselected();
    m_selectedEntry = entry && !entry->IsEmpty() ? entry : nullptr;
    m_isSelectedCloud = false;
    // Which list the entry belongs to is looked up in m_entries, so an entry must have been added
    // there before it can be selected.
    for (const Listed& listed : m_entries)
        if (listed.entry.Get() == m_selectedEntry.Get()) m_isSelectedCloud = listed.isCloudSave;
    if (m_selectedEntry) m_selectedEntry->OnSelected();
    UpdateButtons();
}

void UISaveSyncMenu::UpdateButtons() {
    const bool connected = IsConnected();
    const bool local = m_selectedEntry && !m_isSelectedCloud;
    const bool cloud = m_selectedEntry && m_isSelectedCloud;
    m_uploadButton->SetInteractable(connected && local);
    m_downloadButton->SetInteractable(connected && cloud);
    // Deleting from the device needs no connection; deleting a cloud copy does.
    m_deleteButton->SetInteractable(local || (cloud && connected));
    m_uploadAllButton->SetInteractable(connected && LocalSaves().SaveGameCount() > 0);
    // The hidden snapshot of the account's values counts, as it would be downloaded if it were a save.
    m_downloadAllButton->SetInteractable(connected && Cloud() && Cloud()->SaveGameCount() > 0);
}

// Returns null when nothing is selected or the selection is in the other list, so UploadSave does
// nothing in those cases. SelectedCloud mirrors this for downloads.
std::shared_ptr<SaveGame> UISaveSyncMenu::SelectedLocal() const {
    return m_selectedEntry && !m_isSelectedCloud ? std::dynamic_pointer_cast<SaveGame>(m_selectedEntry->GetSaveGame())
                                                 : nullptr;
}

std::shared_ptr<CloudSaveGame> UISaveSyncMenu::SelectedCloud() const {
    return m_selectedEntry && m_isSelectedCloud
               ? std::dynamic_pointer_cast<CloudSaveGame>(m_selectedEntry->GetSaveGame())
               : nullptr;
}

void UISaveSyncMenu::HandleCloudServiceDisconnected() {
    // Clearing the lists also drops the selection. A routine waiting on a question notices the
    // disconnection by that, even if the connection is back by the time the player answers.
    ClearEntries();
    if (CloudSaveGameManager* cloud = Cloud()) cloud->Unload();
    // ClearEntries has already refreshed the buttons, but before the unload, so they are refreshed
    // again against the emptied cloud list.
    UpdateButtons();
    // A running transfer's busy box would close over the message, and an open question holds the box: the routine
    // shows it once its box or its question is gone.
    if (m_isBusy || !m_dialogBox->Open(DISCONNECTED, Layout::OK)) m_disconnectedWhileBusy = true;
}

Routine UISaveSyncMenu::ShowHeldDisconnection() {
    // Taking the flag down while testing it makes the message appear once. With no disconnection
    // held, this ends without opening anything, so callers can await it unconditionally.
    if (!std::exchange(m_disconnectedWhileBusy, false)) co_return;
    const auto answer = m_dialogBox->Open(DISCONNECTED, Layout::OK);
    co_await answer;
}

void UISaveSyncMenu::UploadSave() {
    if (auto save = SelectedLocal(); save && !m_isBusy) StartRoutine(UploadAsync(std::move(save)));
}

void UISaveSyncMenu::UploadAllSaves() {
    if (!m_isBusy && IsConnected()) StartRoutine(UploadAllAsync());
}

void UISaveSyncMenu::DownloadSave() {
    if (auto copy = SelectedCloud(); copy && !m_isBusy) StartRoutine(DownloadAsync(std::move(copy)));
}

void UISaveSyncMenu::DownloadAllSaves() {
    if (!m_isBusy && IsConnected()) StartRoutine(DownloadAllAsync());
}

// Serves both lists: the list of the selected entry is passed along, and DeleteAsync chooses
// between device and cloud by it.
void UISaveSyncMenu::DeleteCloudSave() {
    if (m_selectedEntry && !m_isBusy) StartRoutine(DeleteAsync(m_selectedEntry->GetSaveGame(), m_isSelectedCloud));
}

Routine UISaveSyncMenu::UploadAsync(std::shared_ptr<SaveGame> save) {
    const auto listed = Cloud() ? Cloud()->GetSaveGame(save->UniqueID()) : nullptr;
    // Only a strictly newer cloud copy raises the question. With the copy at 10:05 and the device
    // save at 10:00 the player is asked; with both at 10:00 the upload goes ahead.
    if (listed && listed->Timestamp() > save->Timestamp()) {
        const auto answer = m_dialogBox->Open(
            "A newer version of this save file exists in the cloud. Are you sure you want to overwrite it?",
            Layout::AcceptAndDecline);
        co_await answer;
        if (!answer || !answer->Value()) co_return;
    }
    // The question may have outlived the connection, and with it the lists.
    if (!IsConnected() || !m_selectedEntry || SelectedLocal() != save) {
        Routine message = ShowHeldDisconnection();
        co_await std::move(message);
        co_return;
    }

    auto work = [](UISaveSyncMenu* self, std::shared_ptr<SaveGame> save) -> Routine {
        auto copy = self->Cloud()->GetSaveGame(save->UniqueID());
        // The first upload of a save has no copy yet, so one is made with the same unique ID,
        // which is what matches the two from then on.
        if (!copy) {
            copy = std::make_shared<CloudSaveGame>();
            copy->SetUniqueID(save->UniqueID());
        }
        // The file is read before the copy is touched, so a read failure needs nothing undone.
        const auto bytes = ReadSave(*save);
        if (!bytes) {
            self->m_pendingError = "Failed to read save game from the device!";
            co_return;
        }
        // An existing copy is the object the cloud list itself holds, and it is changed in place.
        // If the upload fails, its old values are put back so that the list keeps describing what
        // the account has.
        const CopyValues before = CopyValues::Of(*copy);
        CopyValues{save->Type(), save->Title(), save->Timestamp(), save->Version(), bytes->screenshotData}.Into(*copy);
        const auto task = self->Cloud()->AddSaveGame(copy, bytes->binaryData);
        co_await task;
        if (!task || !task->Value()) {
            before.Into(*copy);
            self->m_pendingError = "Failed to upload save game to the cloud!";
        }
        self->Cloud()->SortByDate();
    };
    m_loadingDialogBox->Open("Uploading save game...");
    Routine transfer = Transfer(work(this, std::move(save)), false);
    co_await std::move(transfer);
}

Routine UISaveSyncMenu::UploadAllAsync() {
    auto work = [](UISaveSyncMenu* self) -> Routine {
        bool failed = false;
        std::vector<std::shared_ptr<SaveGame>> saves;
        saves.reserve(LocalSaves().SaveGameCount());
        // The saves are gathered first, so the loop doesn't depend on indices that could shift
        // while an upload is awaited.
        for (int i = 0; i < LocalSaves().SaveGameCount(); ++i) saves.push_back(LocalSaves().GetSaveGame(i));
        for (const auto& save : saves) {
            // Tested for each save, because the connection can drop during any await. If it drops
            // while the second of five uploads, the last three aren't tried and the result counts
            // as failed.
            if (!self->Cloud() || !IsConnected()) {
                failed = true;
                break;
            }
            auto copy = self->Cloud()->GetSaveGame(save->UniqueID());
            // A newer cloud copy is passed over without a question and isn't a failure. Of four
            // saves with one newer in the cloud and one unreadable, two are uploaded, and the
            // message is due to the unreadable one.
            if (copy && copy->Timestamp() > save->Timestamp()) continue;
            if (!copy) {
                copy = std::make_shared<CloudSaveGame>();
                copy->SetUniqueID(save->UniqueID());
            }
            const auto bytes = ReadSave(*save);
            if (!bytes) {
                failed = true;
                continue;
            }
            const CopyValues before = CopyValues::Of(*copy);
            CopyValues{save->Type(), save->Title(), save->Timestamp(), save->Version(), bytes->screenshotData}.Into(
                *copy);
            const auto task = self->Cloud()->AddSaveGame(copy, bytes->binaryData);
            co_await task;
            if (!task || !task->Value()) {
                before.Into(*copy);
                failed = true;
            }
        }
        if (self->Cloud()) self->Cloud()->SortByDate();
        if (failed) self->m_pendingError = "Some of the save files could not be uploaded!";
    };
    m_loadingDialogBox->Open("Uploading save games...");
    Routine transfer = Transfer(work(this), false);
    co_await std::move(transfer);
}

Routine UISaveSyncMenu::DownloadAsync(std::shared_ptr<CloudSaveGame> copy) {
    const auto local = LocalSaves().GetSaveGame(copy->UniqueID());
    // The reverse of the test in UploadAsync: here the device save has to be strictly newer for
    // the question to appear.
    if (local && local->Timestamp() > copy->Timestamp()) {
        const auto answer = m_dialogBox->Open(
            "A newer version of this save file exists on the device. Are you sure you want to overwrite it?",
            Layout::AcceptAndDecline);
        co_await answer;
        if (!answer || !answer->Value()) co_return;
    }
    if (!IsConnected() || !m_selectedEntry || SelectedCloud() != copy) {
        Routine message = ShowHeldDisconnection();
        co_await std::move(message);
        co_return;
    }

    auto work = [](UISaveSyncMenu* self, std::shared_ptr<CloudSaveGame> copy) -> Routine {
        const auto task = self->Cloud()->LoadSaveGame(copy);
        co_await task;
        if (!task || !task->Value())
            self->m_pendingError = "Failed to download save game from the cloud!";
        else if (!WriteDownloaded(*copy, *task->Value()))
            self->m_pendingError = "Failed to write save game to the device!";
    };
    m_loadingDialogBox->Open("Downloading save game...");
    Routine transfer = Transfer(work(this, std::move(copy)), true);
    co_await std::move(transfer);
}

Routine UISaveSyncMenu::DownloadAllAsync() {
    auto work = [](UISaveSyncMenu* self) -> Routine {
        bool failed = false;
        std::vector<std::shared_ptr<CloudSaveGame>> copies;
        // Cloud() is tested on every pass, so with no manager the list of copies simply stays
        // empty.
        for (int i = 0; self->Cloud() && i < self->Cloud()->SaveGameCount(); ++i)
            copies.push_back(self->Cloud()->GetSaveGame(i));
        for (const auto& copy : copies) {
            if (IsKeyValueSnapshot(*copy)) continue;
            if (!self->Cloud() || !IsConnected()) {
                failed = true;
                break;
            }
            const auto local = LocalSaves().GetSaveGame(copy->UniqueID());
            if (local && local->Timestamp() > copy->Timestamp()) continue;
            const auto task = self->Cloud()->LoadSaveGame(copy);
            co_await task;
            // The operands run left to right, so nothing is written unless the task exists and
            // holds data. A failure marks the run and the loop goes on with the next copy.
            if (!task || !task->Value() || !WriteDownloaded(*copy, *task->Value())) failed = true;
        }
        if (failed) self->m_pendingError = "Some of save files could not be downloaded!";
    };
    m_loadingDialogBox->Open("Downloading save games...");
    Routine transfer = Transfer(work(this), true);
    co_await std::move(transfer);
}

Routine UISaveSyncMenu::DeleteAsync(std::shared_ptr<ISaveGame> save, bool isCloudSave) {
    const auto answer =
        m_dialogBox->Open("Are you sure you want to delete the selected save game?", Layout::AcceptAndDecline);
    co_await answer;
    if (!answer || !answer->Value()) co_return;
    // Compares with the save the question was about, so an answer given after the selection
    // changed deletes nothing.
    if (!m_selectedEntry || m_selectedEntry->GetSaveGame() != save) {
        Routine message = ShowHeldDisconnection();
        co_await std::move(message);
        co_return;
    }
    // A device save is deleted at once, with no loading box or Transfer, so the lists are rebuilt
    // here instead.
    if (!isCloudSave) {
        LocalSaves().DeleteSaveGame(std::dynamic_pointer_cast<SaveGame>(save));
        ClearEntries();
        CreateEntries();
        co_return;
    }
    if (!IsConnected()) co_return;
    auto work = [](UISaveSyncMenu* self, std::shared_ptr<ISaveGame> save) -> Routine {
        // Deletion takes a position in the cloud list. It is looked up by object now, after the
        // question, and not remembered from the time the entry was made.
        int index = -1;
        for (int i = 0; i < self->Cloud()->SaveGameCount(); ++i)
            if (self->Cloud()->GetSaveGame(i) == save) index = i;
        const auto task = self->Cloud()->DeleteSaveGame(index);
        co_await task;
        if (!task || !task->Value()) self->m_pendingError = "Failed to delete save game from the cloud!";
    };
    m_loadingDialogBox->Open("Deleting cloud save...");
    Routine transfer = Transfer(work(this, std::move(save)), false);
    co_await std::move(transfer);
}

}
