/*
 * Routes saving and loading through one session object owned by the singleton. A save gathers the
 * registered collectors' state together with the fast travel and dialogue data into a separate
 * SaveState, then passes it to the SaveGameManager with an updated header. A load reads its file
 * into m_pendingLoad first; the session changes only when the loading operation raises Started,
 * and Finished ends the load. Save paths that failed to load are remembered in m_unloadable until
 * a save to the same path succeeds.
 */
#include "game/world/saving/SaveSystem.h"

#include "engine/dialogue/Dialogue.h"
#include "engine/object/Scenes.h"
#include "engine/render/Texture.h"
#include "game/core/resources/ResourceCollection.h"
#include "game/core/time/TimeManager.h"
#include "game/ui/hud/UIInterface.h"
#include "game/world/cloud/CloudStorage.h"
#include "game/world/cloud/GooglePlayService.h"
#include "game/world/saving/DataSerializer.h"
#include "game/world/saving/ISaveDataCollector.h"
#include "game/world/saving/RuntimeObjectManager.h"
#include "game/world/saving/SaveGameManager.h"
#include "game/world/saving/SaveSnapshotCamera.h"
#include "game/world/saving/SaveState.h"
#include "game/world/scenes/FastTravel.h"
#include "game/world/scenes/SaveGameLoader.h"
#include "game/world/scenes/SceneManager.h"
#include "game/world/scenes/StreamingPlayerSpawner.h"

#include <algorithm>

namespace Velmorian {
namespace {

// The limits are converted to the type of the setting, so an int stays an int. With limits of 0
// and 1, a stored 1.5 is logged and replaced by 1, while 0.5 returns early and is not written
// again.
template <class T>
void Hold(DataStorage& settings, const SaveKeys::Range& range, T value) {
    const T held = Clamp(value, T(range.least), T(range.most));
    if (held == value) return;
    Log::Warning("The setting {} of {} is out of range, and is taken as {}", range.key, value, held);
    settings.Set(range.key, held);
}

/// A settings file is outside input (its reader lets no number through that is not finite): what no control could
/// have set is taken as the nearest value that one could.
void HoldToRanges(DataStorage& settings) {
    for (const SaveKeys::Range& range : SaveKeys::RANGES) {
        // A key that is absent gives null and is passed over, so Setting() goes on answering with
        // its caller's default. A value that is neither int nor float is left alone.
        const DataStorage::Value* value = settings.Find(range.key);
        if (const int* whole = value ? std::get_if<int>(value) : nullptr) Hold(settings, range, *whole);
        if (const float* number = value ? std::get_if<float>(value) : nullptr) Hold(settings, range, *number);
    }
}

}

SaveSystem::SaveSystem() = default;
SaveSystem::~SaveSystem() = default;

void SaveSystem::Describe(Type<SaveSystem>& type) {
    // Collectors register with it as they are created.
    type.CreationOrder(-1000);
    type.Field("globalResources", &SaveSystem::m_globalResources);
    type.Field("saveLocation", &SaveSystem::m_saveLocation);
    type.Field("maxAutoSaves", &SaveSystem::m_maxAutoSaves);
    type.Field("maxQuickSaves", &SaveSystem::m_maxQuickSaves);
    type.Field("dontDestroyOnLoad", &SaveSystem::m_dontDestroyOnLoad);
    type.Field("cloudStorageUploadInterval", &SaveSystem::m_cloudStorageUploadInterval);
}

// A component that fails to claim the instance returns before it builds anything, so its session,
// manager and cloud store stay null.
void SaveSystem::OnCreate() {
    if (!ClaimInstance()) return;
    m_currentSession = std::make_unique<SaveState>();
    // When no settings load, m_globalState stays as it was constructed. The range check runs after
    // the file's values have been moved in, since it corrects them in place.
    if (auto settings = DataSerializer::Load(SaveSystemUtils::GetUserSettingsPath(m_saveLocation)))
        m_globalState = std::move(*settings);
    HoldToRanges(m_globalState);

    m_saveGameManager = std::make_unique<SaveGameManager>(m_saveLocation);
    m_saveGameManager->ScanForCharacterProfiles();
    m_saveGameManager->SortCharacterProfilesByDate();
    // Index 0 is chosen after the sort, so the date order decides which profile is current, not
    // the order in which the scan found them.
    m_saveGameManager->ChangeCharacterProfile(0);

    GooglePlayService::Initialize();
    // The class name is qualified because the member function CloudStorage hides it inside
    // SaveSystem.
    m_cloudStorage = std::make_unique<Velmorian::CloudStorage>(m_cloudStorageUploadInterval);

    if (m_dontDestroyOnLoad) Owner().KeepAcrossScenes();
}

void SaveSystem::OnUpdate() {
    if (m_cloudStorage) m_cloudStorage->Update();
}

// The session object is made once in OnCreate. New games and loads assign to its content, so this
// pointer stays valid across them, but pointers to the parts inside may not.
SaveState* SaveSystem::Session() {
    return Exists() ? Instance()->m_currentSession.get() : nullptr;
}

DataStorage* SaveSystem::GlobalState() {
    return Exists() ? &Instance()->m_globalState : nullptr;
}

DataStorage* SaveSystem::TempState() {
    return Exists() ? &Instance()->m_temporaryState : nullptr;
}

ICloudStorage* SaveSystem::CloudStorage() {
    return Exists() ? Instance()->m_cloudStorage.get() : nullptr;
}

// Takes ownership and destroys the previous store, so a pointer obtained earlier from
// CloudStorage() must not be used afterwards. Without an instance the store passed in is
// destroyed.
void SaveSystem::SetCloudStorage(std::unique_ptr<ICloudStorage> storage) {
    if (Exists()) Instance()->m_cloudStorage = std::move(storage);
}

SaveGameManager* SaveSystem::GetSaveGameManager() {
    return Exists() ? Instance()->m_saveGameManager.get() : nullptr;
}

ResourceCollection* SaveSystem::GlobalResources() {
    return Exists() ? Instance()->m_globalResources.Get() : nullptr;
}

bool SaveSystem::SaveGlobalState() {
    return Exists() &&
           DataSerializer::Save(SaveSystemUtils::GetUserSettingsPath(Instance()->m_saveLocation), *GlobalState());
}

bool SaveSystem::IsAutoSaveRequired() {
    return Exists() && Instance()->m_isAutoSaveRequired;
}

void SaveSystem::SetAutoSaveRequired(bool required) {
    if (Exists()) Instance()->m_isAutoSaveRequired = required;
}

// Played time and dialogue state live outside the session, so clearing the session alone would
// carry them into the new game. Settings and temporary values are kept.
void SaveSystem::CreateNewSession() {
    if (!Exists()) return;
    Session()->Clear();
    TimeManager::ResetTimePlayed(0.0f);
    Dialogue::ResetToDefaults();
}

bool SaveSystem::SaveGame(const std::string& title) {
    return !title.empty() && SaveNew(title, SaveGameType::ManualSave);
}

// All the saving functions of this class end here, which keeps the test of whether the game can be
// saved in one place. The cause is a log text; an empty one means that saving may go on.
bool SaveSystem::SaveGame(const Header& saveGame, const std::string& overrideTitle) {
    if (!Exists() || !saveGame) return false;
    if (const std::string_view refusal = SaveSystemUtils::WhyGameCannotBeSaved(); !refusal.empty()) {
        Log::Warning("The game was not saved as \"{}\": {}", saveGame->Title(), refusal);
        return false;
    }
    return Instance()->OnSaveGame(saveGame, overrideTitle);
}

bool SaveSystem::AutoSave() {
    return SaveNew("Autosave", SaveGameType::AutoSave);
}

bool SaveSystem::QuickSave() {
    return SaveNew("Quicksave", SaveGameType::QuickSave);
}

bool SaveSystem::SaveCheckpoint() {
    return SaveNew("Checkpoint", SaveGameType::Checkpoint);
}

bool SaveSystem::SaveNew(std::string title, SaveGameType type) {
    if (!Exists()) return false;
    const auto& profile = GetSaveGameManager()->CurrentProfile();
    if (!profile) {
        ReportSaveFailure(title, "there is no profile to save it in");
        return false;
    }
    // The empty override title keeps the title that was just given to the new header.
    return SaveGame(Velmorian::SaveGame::Create(profile.get(), std::move(title), type), {});
}

void SaveSystem::ReportSaveFailure(std::string_view title, std::string_view cause) {
    Log::Error("Could not save the game as \"{}\": {}", title, cause);
    if (UIInterface* hud = UIInterface::Instance()) hud->PushNotification(SAVE_FAILED_MESSAGE);
}

// Updates the header in place, because it is shared with other holders, and returns whether the
// file was written. The result does not wait for the screenshot.
bool SaveSystem::OnSaveGame(const Header& saveGame, const std::string& overrideTitle) {
    SaveState state = CollectForSave();
    // This is a copy of the header itself, not of the pointer, and must be taken before the first
    // setter runs; otherwise a failed write would put back the new values.
    const Velmorian::SaveGame before = *saveGame;
    saveGame->SetSceneName(SceneManager::ActiveSceneName());
    saveGame->SetStreamingScene(StreamingPlayerSpawner::Exists());
    saveGame->SetTimestamp(DateTime::Now());
    saveGame->SetTimePlayed(TimeManager::UnscaledTimePlayed());
    if (!overrideTitle.empty()) saveGame->SetTitle(overrideTitle);

    const bool saved = m_saveGameManager->SaveGame(saveGame, state);
    if (saved) {
        // The path now holds a freshly written file, so an earlier failure to load it no longer
        // counts.
        m_unloadable.erase(saveGame->SavePath());
        Trim(saveGame);
        RequestScreenshot(saveGame);
        if (UIInterface* hud = UIInterface::Instance()) hud->PushNotification("Game saved");
    } else {
        ReportSaveFailure(saveGame->Title(), "the file could not be written");
        *saveGame = before;  // the list must go on describing the file that is on the disk
    }
    if (m_cloudStorage) m_cloudStorage->Save();
    return saved;
}

// Builds the state on the side, so the session does not take on the live data of a save.
// Collectors run with SavePass::Active here, while PreserveData() uses SavePass::Passive.
SaveState SaveSystem::CollectForSave() {
    SaveState state = m_currentSession->PassiveCopy();
    // Collect() must not register or unregister a collector, as changing the vector would
    // invalidate this loop.
    for (ISaveDataCollector* collector : m_dataCollectors) collector->Collect(state, SavePass::Active);
    // PassiveCopy() leaves out fast travel, so the session's object is attached again. It is
    // shared, not cloned: a change made through the state reaches the session too. A session
    // without one gets an empty object, so the pointer is set before the database saves.
    const auto& unlocked = m_currentSession->fastTravelSaveData;
    state.fastTravelSaveData = unlocked ? unlocked : std::make_shared<FastTravelSaveData>();
    FastTravelDatabase::Save(state);
    state.dialogueSystemData = EncodeUtf16(Dialogue::SaveData());
    return state;
}

// Limits quick saves and autosaves separately, each with its own maximum. Manual saves and
// checkpoints are not trimmed.
void SaveSystem::Trim(const Header& justWritten) {
    const SaveGameType type = justWritten->Type();
    if (type == SaveGameType::QuickSave) m_saveGameManager->TrimNumberOfSaveGames(type, m_maxQuickSaves, justWritten);
    if (type == SaveGameType::AutoSave) m_saveGameManager->TrimNumberOfSaveGames(type, m_maxAutoSaves, justWritten);
}

// Without a camera or a screenshot task the save simply has no new picture.
void SaveSystem::RequestScreenshot(const Header& saveGame) {
    SaveSnapshotCamera* camera = SaveSnapshotCamera::Instance();
    const auto shot = camera ? camera->TakeScreenshot() : nullptr;
    if (!shot) return;
    // The handler keeps the header alive through its shared pointer but refers to the task by raw
    // pointer, since an owning pointer stored in the task's own event would form a cycle.
    shot->Finished.Add(this, [this, saveGame, task = shot.get()] {
        // A save that was trimmed or deleted meanwhile must not leave a picture behind.
        if (task->Value() && m_saveGameManager->GetSaveGameByPath(saveGame->SavePath()))
            SaveSystemUtils::SaveScreenshot(saveGame->ScreenshotPath(), task->Value()->EncodePng());
    });
}

// Reads and checks the file before any scene change is requested, so a bad save leaves the running
// game untouched. The busy test also protects m_pendingLoad, which has room for one load at a
// time.
bool SaveSystem::LoadGame(const Header& saveGame) {
    if (!Exists() || !saveGame || IsLoadingGame() || SceneManager::IsChangingScene()) return false;
    SaveSystem* self = Instance();
    if (!self->ReadForLoad(*saveGame)) return false;
    const auto operation = SaveGameLoader::Load(saveGame);
    // No operation means that neither event will come, so the content already read is dropped here
    // and the loading flag stays unset.
    if (!operation) {
        self->m_pendingLoad = nullptr;
        self->MarkUnloadable(*saveGame);
        return false;
    }
    self->m_isLoadingGame = true;
    // Until Started is raised, the session still holds the game being left.
    operation->Started.Add(self, [self, load = operation.get()] { self->OnLoadSession(load->GetSaveGame()); });
    operation->Finished.Add(self, &SaveSystem::OnLoadFinished);
    return true;
}

// Checks the remembered failures and the scene name before reading the file. On success the
// content waits in m_pendingLoad for OnLoadSession().
bool SaveSystem::ReadForLoad(const Velmorian::SaveGame& saveGame) {
    // Gives false in every case, so a refusal can be returned directly. Marking a path twice
    // changes nothing, as m_unloadable is a set.
    const auto refuse = [&](std::string_view cause) {
        Log::Error("Could not load the save \"{}\" at path: {}: {}", saveGame.Title(), saveGame.SavePath(), cause);
        MarkUnloadable(saveGame);
        return false;
    };
    if (m_unloadable.contains(saveGame.SavePath())) return refuse("it failed to load before");
    if (!Scenes::Exists(saveGame.SceneName()))
        return refuse(fmt::format("its scene \"{}\" is not in the game", saveGame.SceneName()));
    m_pendingLoad = m_saveGameManager->LoadGame(saveGame);
    return m_pendingLoad || refuse("the file does not read");
}

void SaveSystem::MarkUnloadable(const Velmorian::SaveGame& saveGame) {
    m_unloadable.insert(saveGame.SavePath());
}

bool SaveSystem::LoadLastSaveGame() {
    return Exists() && Instance()->LoadNewest(std::nullopt);
}

bool SaveSystem::QuickLoad() {
    return Exists() && Instance()->LoadNewest(SaveGameType::QuickSave);
}

// Tries saves from newest to oldest until one starts loading. If the newest of three does not
// read, LoadGame() marks it and the second is tried; the next call skips the newest without
// logging it again.
bool SaveSystem::LoadNewest(std::optional<SaveGameType> type) {
    for (const Header& saveGame : m_saveGameManager->GetSaveGamesNewestFirst(type)) {
        if (m_unloadable.contains(saveGame->SavePath())) continue;
        if (LoadGame(saveGame)) return true;
        // A false from LoadGame() can also mean that loading is not possible now. Older saves
        // would fare no better, so the search stops.
        if (IsLoadingGame() || SceneManager::IsChangingScene()) return false;
    }
    return false;
}

bool SaveSystem::IsLoadingGame() {
    return Exists() && Instance()->m_isLoadingGame;
}

bool SaveSystem::TakeLoadFailure() {
    return Exists() && std::exchange(Instance()->m_loadFailed, false);
}

// Clears first, so that without pending content the session ends up empty instead of keeping the
// previous game. Exchanging the pointer leaves m_pendingLoad null for the next load.
void SaveSystem::OnLoadSession(const Velmorian::SaveGame& saveGame) {
    m_currentSession->Clear();
    const std::shared_ptr<SaveState> loaded = std::exchange(m_pendingLoad, nullptr);
    if (!loaded) return;
    *m_currentSession = std::move(*loaded);
    TimeManager::ResetTimePlayed(saveGame.TimePlayed());
    // Needs the session already filled, since the database reads from it.
    FastTravelDatabase::Load(*m_currentSession);
    // The bytes are moved out of the session because the dialogue service holds this state from
    // here on; CollectForSave() asks the service for it again.
    if (const Bytes dialogue = std::exchange(m_currentSession->dialogueSystemData, {}); !dialogue.empty())
        Dialogue::ApplySaveData(DecodeUtf16(dialogue));
}

// By now Started may have put the loaded content into the session, so a failure clears it before
// the fallback scene is played.
void SaveSystem::OnLoadFinished(ILoadingOperation& operation) {
    if (!operation.Success()) {
        m_currentSession->Clear();
        m_loadFailed = true;
        // The event passes the general operation type, and only a save game operation knows which
        // save to mark.
        if (const auto* load = dynamic_cast<const SaveGameLoadingOperation*>(&operation)) {
            Log::Error("Could not load the save \"{}\": its scene \"{}\" did not start", load->GetSaveGame().Title(),
                       load->GetSaveGame().SceneName());
            MarkUnloadable(load->GetSaveGame());
        }
    }
    // Usually null already, as OnLoadSession() takes it. This releases the content when an
    // operation ends without having raised Started.
    m_pendingLoad = nullptr;
    m_isLoadingGame = false;
}

// Stores a plain pointer without owning it, so a collector must unregister before it is destroyed.
// Registering twice would make it collect twice; Unregister() removes every entry of it.
void SaveSystem::Register(ISaveDataCollector& collector) {
    if (Exists()) Instance()->m_dataCollectors.push_back(&collector);
}

void SaveSystem::Unregister(ISaveDataCollector& collector) {
    if (Exists()) std::erase(Instance()->m_dataCollectors, &collector);
}

void SaveSystem::PreserveData() {
    if (!Exists()) return;
    for (ISaveDataCollector* collector : Instance()->m_dataCollectors) PreserveData(*collector);
}

void SaveSystem::PreserveData(ISaveDataCollector& collector) {
    if (Exists()) collector.Collect(*Session(), SavePass::Passive);
}

void SaveSystem::RestoreData(ISaveDataCollector& collector) {
    if (Exists()) collector.Restore(*Session());
}

void SaveSystem::Register(RuntimeObjectManager& manager) {
    if (Exists()) Instance()->m_runtimeObjectManager = manager;
}

// The comparison matters when a new manager registers before the old one leaves: the late call
// must not remove the newer one.
void SaveSystem::Unregister(RuntimeObjectManager& manager) {
    if (Exists() && Instance()->m_runtimeObjectManager == &manager) Instance()->m_runtimeObjectManager = nullptr;
}

GameObject& SaveSystem::InstantiateRuntimeObject(const GameObject& original) {
    return InstantiateRuntimeObject(original, original.Position(), original.Rotation());
}

// The caller gets an object either way; without a manager it is a plain copy that no manager
// tracks.
GameObject& SaveSystem::InstantiateRuntimeObject(const GameObject& original, Vec3 position, Quat rotation) {
    RuntimeObjectManager* manager = Exists() ? Instance()->m_runtimeObjectManager.Get() : nullptr;
    return manager ? manager->InstantiateRuntimeObject(original, position, rotation)
                   : Instantiate(original, position, rotation);
}

}
