#include "game/world/saving/SaveSystem.h"

#include "engine/dialogue/Dialogue.h"
#include "engine/render/Texture.h"
#include "game/core/resources/ResourceCollection.h"
#include "game/core/time/TimeManager.h"
#include "game/ui/hud/UIInterface.h"
#include "game/world/saving/DataSerializer.h"
#include "game/world/saving/ISaveDataCollector.h"
#include "game/world/saving/RuntimeObjectManager.h"
#include "game/world/saving/SaveGameManager.h"
#include "game/world/saving/SaveSnapshotCamera.h"
#include "game/world/saving/SaveState.h"
#include "game/world/scenes/SaveGameLoader.h"
#include "game/world/scenes/SceneManager.h"
#include "game/world/scenes/StreamingPlayerSpawner.h"

#include <algorithm>

namespace Velmorian {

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
}

void SaveSystem::OnCreate() {
    if (!ClaimInstance()) return;
    m_currentSession = std::make_unique<SaveState>();
    if (auto settings = DataSerializer::Load(SaveSystemUtils::GetUserSettingsPath(m_saveLocation)))
        m_globalState = std::move(*settings);

    m_saveGameManager = std::make_unique<SaveGameManager>(m_saveLocation);
    m_saveGameManager->ScanForCharacterProfiles();
    m_saveGameManager->SortCharacterProfilesByDate();
    m_saveGameManager->ChangeCharacterProfile(0);

    if (m_dontDestroyOnLoad) Owner().KeepAcrossScenes();
}

void SaveSystem::OnUpdate() {
    if (m_cloudStorage) m_cloudStorage->Update();
}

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

void SaveSystem::CreateNewSession() {
    if (!Exists()) return;
    Session()->Clear();
    TimeManager::ResetTimePlayed(0.0f);
    Dialogue::ResetToDefaults();
}

void SaveSystem::ChangeSession(SaveState newSession) {
    if (Exists()) *Session() = std::move(newSession);
}

void SaveSystem::SaveGame(const std::string& title) {
    if (!title.empty()) SaveNew(title, SaveGameType::ManualSave);
}

void SaveSystem::SaveGame(const Header& saveGame, const std::string& overrideTitle) {
    if (Exists() && saveGame && SaveSystemUtils::CanGameBeSaved()) Instance()->OnSaveGame(saveGame, overrideTitle);
}

void SaveSystem::AutoSave() {
    SaveNew("Autosave", SaveGameType::AutoSave);
}

void SaveSystem::QuickSave() {
    SaveNew("Quicksave", SaveGameType::QuickSave);
}

void SaveSystem::SaveCheckpoint() {
    SaveNew("Checkpoint", SaveGameType::Checkpoint);
}

void SaveSystem::SaveNew(std::string title, SaveGameType type) {
    if (!Exists()) return;
    SaveGame(Velmorian::SaveGame::Create(GetSaveGameManager()->CurrentProfile().get(), std::move(title), type), {});
}

void SaveSystem::OnSaveGame(const Header& saveGame, const std::string& overrideTitle) {
    SaveState state = CollectForSave();
    const Velmorian::SaveGame before = *saveGame;
    saveGame->SetSceneName(SceneManager::ActiveSceneName());
    saveGame->SetStreamingScene(StreamingPlayerSpawner::Exists());
    saveGame->SetTimestamp(DateTime::Now());
    saveGame->SetTimePlayed(TimeManager::UnscaledTimePlayed());
    if (!overrideTitle.empty()) saveGame->SetTitle(overrideTitle);

    if (m_saveGameManager->SaveGame(saveGame, state)) {
        Trim(saveGame);
        RequestScreenshot(saveGame);
        if (UIInterface* hud = UIInterface::Instance()) hud->PushNotification("Game saved");
    } else {
        *saveGame = before;  // the list must go on describing the file that is on the disk
    }
    if (m_cloudStorage) m_cloudStorage->Save();
}

SaveState SaveSystem::CollectForSave() {
    SaveState state = m_currentSession->PassiveCopy();
    for (ISaveDataCollector* collector : m_dataCollectors) collector->Collect(state, SavePass::Active);
    const auto& unlocked = m_currentSession->fastTravelSaveData;
    state.fastTravelSaveData = unlocked ? unlocked : std::make_shared<FastTravelSaveData>();
    state.dialogueSystemData = EncodeUtf16(Dialogue::SaveData());
    return state;
}

void SaveSystem::Trim(const Header& justWritten) {
    const SaveGameType type = justWritten->Type();
    if (type == SaveGameType::QuickSave) m_saveGameManager->TrimNumberOfSaveGames(type, m_maxQuickSaves, justWritten);
    if (type == SaveGameType::AutoSave) m_saveGameManager->TrimNumberOfSaveGames(type, m_maxAutoSaves, justWritten);
}

void SaveSystem::RequestScreenshot(const Header& saveGame) {
    SaveSnapshotCamera* camera = SaveSnapshotCamera::Instance();
    const auto shot = camera ? camera->TakeScreenshot() : nullptr;
    if (!shot) return;
    shot->Finished.Add(this, [this, saveGame, task = shot.get()] {
        // A save that was trimmed or deleted meanwhile must not leave a picture behind.
        if (task->Value() && m_saveGameManager->GetSaveGameByPath(saveGame->SavePath()))
            SaveSystemUtils::SaveScreenshot(saveGame->ScreenshotPath(), task->Value()->EncodePng());
    });
}

void SaveSystem::LoadGame(const Header& saveGame) {
    if (!Exists() || !saveGame || IsLoadingGame() || SceneManager::IsChangingScene()) return;
    const auto operation = SaveGameLoader::Load(saveGame);
    if (!operation) return;
    SaveSystem* self = Instance();
    self->m_isLoadingGame = true;
    operation->Started.Add(self, [self, load = operation.get()] { self->OnLoadSession(load->GetSaveGame()); });
    operation->Finished.Add(self, &SaveSystem::OnLoadFinished);
}

void SaveSystem::LoadLastSaveGame() {
    if (Exists()) LoadGame(GetSaveGameManager()->GetNewestSaveGame());
}

void SaveSystem::QuickLoad() {
    if (Exists()) LoadGame(GetSaveGameManager()->GetNewestSaveGame(SaveGameType::QuickSave));
}

bool SaveSystem::IsLoadingGame() {
    return Exists() && Instance()->m_isLoadingGame;
}

void SaveSystem::OnLoadSession(const Velmorian::SaveGame& saveGame) {
    m_currentSession->Clear();
    const std::shared_ptr<SaveState> loaded = m_saveGameManager->LoadGame(saveGame);
    if (!loaded) return;
    *m_currentSession = std::move(*loaded);
    TimeManager::ResetTimePlayed(saveGame.TimePlayed());
    if (const Bytes dialogue = std::exchange(m_currentSession->dialogueSystemData, {}); !dialogue.empty())
        Dialogue::ApplySaveData(DecodeUtf16(dialogue));
}

void SaveSystem::OnLoadFinished(ILoadingOperation& operation) {
    if (!operation.Success()) m_currentSession->Clear();
    m_isLoadingGame = false;
}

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

void SaveSystem::Unregister(RuntimeObjectManager& manager) {
    if (Exists() && Instance()->m_runtimeObjectManager == &manager) Instance()->m_runtimeObjectManager = nullptr;
}

GameObject& SaveSystem::InstantiateRuntimeObject(const GameObject& original) {
    return InstantiateRuntimeObject(original, original.Position(), original.Rotation());
}

GameObject& SaveSystem::InstantiateRuntimeObject(const GameObject& original, Vec3 position, Quat rotation) {
    RuntimeObjectManager* manager = Exists() ? Instance()->m_runtimeObjectManager.Get() : nullptr;
    return manager ? manager->InstantiateRuntimeObject(original, position, rotation)
                   : Instantiate(original, position, rotation);
}

}
