/*
 * Runs one scene change as a chain of steps. Load shows the screen and starts BeginAsync, which
 * loads the empty scene; the loaded event of that scene starts LoadTargetAsync, which loads the
 * target and waits for the player; Finish reports the result and removes the screen and the
 * loader. The shared m_loadingTask tells the caller how far the change has come.
 */
#include "game/world/scenes/SceneLoader.h"

#include "engine/base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/root/PlayerController.h"
#include "game/world/scenes/StreamingPlayerSpawner.h"

namespace Velmorian {
namespace {

void SetPlayerPresent(PlayerController* player, bool present) {
    // HandlePlayerInitialized passes on the current instance unchecked, so null has to be harmless
    // here.
    if (!player) return;
    player->SetHUDVisibility(present);
    player->SetAIVisibility(present);
    player->SetControllable(present);
}

}

void SceneLoaderTips::Describe(Type<SceneLoaderTips>& type) {
    type.Field("tips", &SceneLoaderTips::m_tips);
}

std::string SceneLoaderTips::GetRandomTip() const {
    return m_tips.empty() ? std::string() : m_tips[Random::Range(0, int(m_tips.size()) - 1)];
}

void SceneLoader::Describe(Type<SceneLoader>& type) {
    type.Field("loadingScreenPrefab", &SceneLoader::m_loadingScreenPrefab);
    type.Field("loadingScreenScene", &SceneLoader::m_loadingScreenScene);
    type.Field("loadingBarPath", &SceneLoader::m_loadingBarPath);
    type.Field("fallbackScene", &SceneLoader::m_fallbackScene);
    type.Field("turnOffDelay", &SceneLoader::m_turnOffDelay);
    type.Field("loadingTips", &SceneLoader::m_loadingTips);
}

SceneLoader& SceneLoader::Create(const GameObject& loaderTemplate, std::string sceneName) {
    GameObject& object = Instantiate(loaderTemplate);
    object.SetName(loaderTemplate.GetName());
    // Loading the empty scene would otherwise take the loader away with the old scene, halfway
    // through its work.
    object.KeepAcrossScenes();
    SceneLoader& loader = object.GetOrAddComponent<SceneLoader>();
    loader.m_sceneName = std::move(sceneName);
    return loader;
}

std::shared_ptr<ILoadingOperation> SceneLoader::Load() {
    // Fails before a task exists, so the caller gets null, while Finish still removes this object
    // and loads the fallback scene.
    if (m_sceneName.empty()) {
        Log::Error("Scene name is not valid: {}", m_sceneName);
        Finish(false);
        return nullptr;
    }
    m_loadingTask = std::make_shared<SceneLoadingOperation>();
    ShowLoadingScreen();
    StartRoutine(BeginAsync());
    return m_loadingTask;
}

void SceneLoader::ShowLoadingScreen() {
    m_loadingScreen = Instantiate(*m_loadingScreenPrefab);
    m_loadingScreen->KeepAcrossScenes();
    if (Text* tip = m_loadingScreen->GetComponentInChildren<Text>())
        tip->SetText(m_loadingTips ? m_loadingTips->GetRandomTip() : std::string());
    // Without an object at that path the bar stays unset and ShowProgress does nothing.
    if (const GameObject* bar = m_loadingScreen->Find(m_loadingBarPath)) m_loadingBar = bar->GetComponent<Image>();
    ShowProgress(0.0f);
}

void SceneLoader::ShowProgress(float progress) {
    if (m_loadingBar) m_loadingBar->SetFillAmount(progress);
}

Routine SceneLoader::BeginAsync() {
    // The task has been returned by the time this wait ends, which lets the caller add handlers to
    // AboutToStart first, as SceneManager::Travel does.
    co_await NextFrame();
    m_loadingTask->OnAboutToStart();
    co_await NextFrame();
    // Added before the load is requested, so that the event cannot be missed.
    Scenes::Loaded().Add(this, &SceneLoader::HandleSceneLoaded);
    Scenes::Load(m_loadingScreenScene);
}

void SceneLoader::HandleSceneLoaded(const std::string& sceneName, LoadMode) {
    if (!EqualsIgnoringCase(sceneName, m_loadingScreenScene)) return;
    // If the target is the empty scene itself, its second loaded event would start LoadTargetAsync
    // again.
    Scenes::Loaded().RemoveAll(this);
    m_loadingTask->OnStart();
    StartRoutine(LoadTargetAsync());
}

Routine SceneLoader::LoadTargetAsync() {
    co_await NextFrame();
    co_await NextFrame();
    const std::shared_ptr<const SceneLoad> load = Scenes::LoadAsync(m_sceneName);
    // A null load skips the loop and is judged by the active scene, just like a finished one.
    while (load && !load->isDone) {
        ShowProgress(load->progress);
        co_await NextFrame();
    }
    // Nothing would ever lead out of the empty scene, so to be still in it is a failure whatever the cause: the target
    // is unknown, could not be built, or is the empty scene itself.
    const bool success = !EqualsIgnoringCase(Scenes::ActiveName(), m_loadingScreenScene);
    if (success) {
        ShowProgress(1.0f);
        co_await AwaitPlayerAsync();
    }
    Finish(success);
}

// Without a player this ends at once. With a StreamingPlayerSpawner it waits for the player to be
// initialized and changes nothing else. Otherwise the player is held back for m_turnOffDelay and
// released just before Finish takes the screen away.
Routine SceneLoader::AwaitPlayerAsync() {
    const Ref<PlayerController> player = PlayerController::GetInstance();
    // Taken away in the very call that gives the hero control, so that no frame of play slips in before the delay.
    if (player && !player->IsFullyInitialized())
        player->FullyInitialized.Add(this, &SceneLoader::HandlePlayerInitialized);
    while (player && !player->IsFullyInitialized()) co_await NextFrame();
    if (player) player->FullyInitialized.RemoveAll(this);
    if (!player || StreamingPlayerSpawner::Exists()) co_return;
    // Needed as well as the handler: a player who was already initialized on entry never had it
    // added.
    SetPlayerPresent(player, false);
    // In real time: a screen opened by key would otherwise pause the game for good behind the loading screen.
    co_await RealSeconds(m_turnOffDelay);
    SetPlayerPresent(player, true);
}

void SceneLoader::HandlePlayerInitialized() {
    // Makes the same test as AwaitPlayerAsync, so that control is taken only where that routine
    // gives it back.
    if (!StreamingPlayerSpawner::Exists()) SetPlayerPresent(PlayerController::GetInstance(), false);
}

void SceneLoader::Finish(bool success) {
    if (m_loadingTask) m_loadingTask->OnFinish(success);
    Destroy(m_loadingScreen);
    Destroy(Owner());
    // The fallback is loaded directly, with neither a loading screen nor the empty scene in
    // between.
    if (!success && !m_fallbackScene.empty()) Scenes::Load(m_fallbackScene);
}

}
