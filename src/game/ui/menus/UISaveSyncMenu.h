#pragma once

#include "game/ui/menus/UISaveGameEntry.h"
#include "game/ui/menus/UISubMenu.h"

namespace Engine {
class Button;
}

namespace Velmorian {

class CloudSaveGame;
class CloudSaveGameManager;
class SaveGame;
class UIDialogBox;
class UILoadingDialogBox;

/// Where saves move between the device and the account: the current profile's saves beside their copies in the
/// cloud, matched by unique ID. Before a copy replaces a newer one the player is asked, or, moving them all, the
/// item is skipped. Every failure ends in one message and leaves both lists usable; no fault loses a save.
class UISaveSyncMenu final : public UISubMenu {
public:
    static void Describe(Type<UISaveSyncMenu>& type);

    void UploadSave();
    void UploadAllSaves();
    void DownloadSave();
    void DownloadAllSaves();
    void DeleteCloudSave();

private:
    struct Listed {
        Ref<UISaveGameEntry> entry;
        bool isCloudSave = false;
    };

    void OnEnter() override;
    void OnExit() override;

    static bool IsConnected();
    CloudSaveGameManager* Cloud() const;
    void CreateEntries();
    void ClearEntries();
    void AddEntry(std::shared_ptr<ISaveGame> save, bool isCloudSave, GameObject& root);
    void Select(UISaveGameEntry* entry);
    void UpdateButtons();
    std::shared_ptr<SaveGame> SelectedLocal() const;
    std::shared_ptr<CloudSaveGame> SelectedCloud() const;
    void HandleCloudServiceDisconnected();
    /// Runs a transfer with the busy box up; after a disconnection meanwhile, its message follows the box.
    Routine Transfer(Routine work, bool rescanLocal);

    Routine FetchAsync();
    Routine UploadAsync(std::shared_ptr<SaveGame> save);
    Routine UploadAllAsync();
    Routine DownloadAsync(std::shared_ptr<CloudSaveGame> copy);
    Routine DownloadAllAsync();
    Routine DeleteAsync(std::shared_ptr<ISaveGame> save, bool isCloudSave);
    /// The disconnection's message, when it had to wait for a busy box or a question.
    Routine ShowHeldDisconnection();

    Ref<UIDialogBox> m_dialogBox;
    Ref<UILoadingDialogBox> m_loadingDialogBox;
    Ref<Button> m_uploadButton;
    Ref<Button> m_uploadAllButton;
    Ref<Button> m_downloadButton;
    Ref<Button> m_downloadAllButton;
    Ref<Button> m_deleteButton;
    Ref<GameObject> m_saveEntryTemplate;
    Ref<GameObject> m_localSaveEntryRoot;
    Ref<GameObject> m_cloudSaveEntryRoot;
    Ref<GameObject> m_localEmptyHint;  ///< each shown while its list is empty
    Ref<GameObject> m_cloudEmptyHint;

    std::unique_ptr<Pool<UISaveGameEntry>> m_entryPool;
    std::vector<Listed> m_entries;
    Ref<UISaveGameEntry> m_selectedEntry;
    bool m_isSelectedCloud = false;
    bool m_isBusy = false;                 ///< a transfer or the fetch is under way
    bool m_disconnectedWhileBusy = false;  ///< its message waits for the busy box or the question to close
    std::string m_pendingError;
};

}
