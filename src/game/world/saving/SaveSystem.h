#pragma once

#include "game/Common.h"
#include "game/world/cloud/ICloudStorage.h"
#include "game/world/saving/DataStorage.h"
#include "game/world/saving/SaveKeys.h"
#include "game/world/saving/SaveSystemUtils.h"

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
    static void ChangeSession(SaveState newSession);

    // Saving is skipped, silently, unless SaveSystemUtils::CanGameBeSaved().
    static void SaveGame(const std::string& title);
    /// Overwrites a save, which keeps its title when the new one is empty.
    static void SaveGame(const Header& saveGame, const std::string& overrideTitle);
    static void AutoSave();
    static void QuickSave();
    static void SaveCheckpoint();

    // Loading is skipped while a scene change is under way.
    static void LoadGame(const Header& saveGame);
    static void LoadLastSaveGame();
    static void QuickLoad();
    static bool IsLoadingGame();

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
    static void SaveNew(std::string title, SaveGameType type);

    void OnCreate() override;
    void OnUpdate() override;

    void OnSaveGame(const Header& saveGame, const std::string& overrideTitle);
    SaveState CollectForSave();
    void Trim(const Header& justWritten);
    void RequestScreenshot(const Header& saveGame);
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
};

}
