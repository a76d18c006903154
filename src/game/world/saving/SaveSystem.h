#pragma once

#include "game/Common.h"
#include "game/world/cloud/ICloudStorage.h"
#include "game/world/saving/DataStorage.h"
#include "game/world/saving/SaveKeys.h"
#include "game/world/saving/SaveSystemUtils.h"

#include <set>

namespace Velmorian {

class ILoadingOperation;
class ISaveDataCollector;
class ResourceCollection;
class RuntimeObjectManager;
class SaveGameManager;
class SaveState;

/// The one way to the game's stored state; it lives for the whole run. Without an instance the getters give null and
/// everything else does nothing.
///
/// Scenes hand their state to the session when the player leaves them, and take it back when they start. A save adds
/// the live state to a copy of the session and writes that; a load makes the file's content the session.
class SaveSystem final : public Component, public Singleton<SaveSystem> {
public:
    using Header = std::shared_ptr<Velmorian::SaveGame>;

    // What the player is told when a save or a load fails.
    static constexpr std::string_view SAVE_REFUSED_MESSAGE = "Can't save the game right now!";
    static constexpr std::string_view SAVE_FAILED_MESSAGE = "The game could not be saved!";
    static constexpr std::string_view LOAD_FAILED_MESSAGE = "This save game could not be loaded!";

    static void Describe(Type<SaveSystem>& type);

    SaveSystem();
    ~SaveSystem() override;

    /// The game being played. A new game or a load replaces its content.
    static SaveState* Session();
    /// The player's settings.
    static DataStorage* GlobalState();
    /// Values that are carried across a scene change and never written.
    static DataStorage* TempState();
    /// Null unless the platform has handed in a store.
    static ICloudStorage* CloudStorage();
    static void SetCloudStorage(std::unique_ptr<ICloudStorage> storage);
    static SaveGameManager* GetSaveGameManager();
    static ResourceCollection* GlobalResources();

    /// A setting, or the default when there is none.
    template <class T>
    static T Setting(std::string_view key, T defaultValue) {
        return Exists() ? GlobalState()->Get(key, defaultValue) : defaultValue;
    }
    static bool SaveGlobalState();

    /// Set by a trade for gems; the shop screen that closes next clears it and saves.
    static bool IsAutoSaveRequired();
    static void SetAutoSaveRequired(bool required);

    static void CreateNewSession();

    // Saving is skipped unless SaveSystemUtils::CanGameBeSaved(), which a caller that must tell the player tests
    // first. A save that is skipped or fails gives false and is logged with its cause; one that fails also says so
    // on the HUD.
    static bool SaveGame(const std::string& title);
    /// Overwrites a save, which keeps its title when the new one is empty.
    static bool SaveGame(const Header& saveGame, const std::string& overrideTitle);
    static bool AutoSave();
    static bool QuickSave();
    static bool SaveCheckpoint();

    // Loading is skipped while a scene change is under way. A save whose scene is not in the game or whose file does
    // not read is not loaded, is logged with its cause and is passed over from then on; these give false for it, and
    // a caller tells the player. A load that fails behind the loading screen ends in the fallback scene, whose menu
    // takes the news with TakeLoadFailure().
    static bool LoadGame(const Header& saveGame);
    /// The newest save of the current profile that loads, of any type.
    static bool LoadLastSaveGame();
    /// The newest quick save that loads.
    static bool QuickLoad();
    static bool IsLoadingGame();
    /// Whether a load failed since the last call.
    static bool TakeLoadFailure();

    static void Register(ISaveDataCollector& collector);
    static void Unregister(ISaveDataCollector& collector);
    /// The passive pass: every collector, or just the one, hands its state to the session.
    static void PreserveData();
    static void PreserveData(ISaveDataCollector& collector);
    static void RestoreData(ISaveDataCollector& collector);

    static void Register(RuntimeObjectManager& manager);
    static void Unregister(RuntimeObjectManager& manager);
    /// A copy of the template that is stored with its scene, if that has a RuntimeObjectManager.
    static GameObject& InstantiateRuntimeObject(const GameObject& original);
    static GameObject& InstantiateRuntimeObject(const GameObject& original, Vec3 position, Quat rotation);

private:
    static bool SaveNew(std::string title, SaveGameType type);
    static void ReportSaveFailure(std::string_view title, std::string_view cause);

    void OnCreate() override;
    void OnUpdate() override;

    bool OnSaveGame(const Header& saveGame, const std::string& overrideTitle);
    SaveState CollectForSave();
    void Trim(const Header& justWritten);
    void RequestScreenshot(const Header& saveGame);
    bool LoadNewest(std::optional<SaveGameType> type);
    bool ReadForLoad(const Velmorian::SaveGame& saveGame);
    void MarkUnloadable(const Velmorian::SaveGame& saveGame);
    void OnLoadSession(const Velmorian::SaveGame& saveGame);
    void OnLoadFinished(ILoadingOperation& operation);

    Ref<ResourceCollection> m_globalResources;
    SaveLocation m_saveLocation = SaveLocation::PersistentDataPath;
    int m_maxAutoSaves = 3;
    int m_maxQuickSaves = 3;
    bool m_dontDestroyOnLoad = true;
    float m_cloudStorageUploadInterval = 2.0f;  ///< Seconds from a change of the cloud values to their upload.

    std::vector<ISaveDataCollector*> m_dataCollectors;
    DataStorage m_globalState;
    DataStorage m_temporaryState;
    std::unique_ptr<ICloudStorage> m_cloudStorage;
    std::unique_ptr<SaveState> m_currentSession;
    std::unique_ptr<SaveGameManager> m_saveGameManager;
    Ref<RuntimeObjectManager> m_runtimeObjectManager;
    bool m_isAutoSaveRequired = false;
    bool m_isLoadingGame = false;
    bool m_loadFailed = false;
    /// The file of the load under way, read before the scene change began.
    std::shared_ptr<SaveState> m_pendingLoad;
    /// The save paths that would not load, in this run.
    std::set<std::string, std::less<>> m_unloadable;
};

}
