/*
 * Starts, continues or leaves the game from the main menu. Both ways to a new game, with and
 * without a question, end in one shared helper that prepares the profile and session and then
 * changes the scene. A failed load is told in the same dialog, whether it fails at once or is
 * found when the screen shows again.
 */
#include "game/ui/menus/UIMainMenuHome.h"

#include "engine/object/Runtime.h"
#include "game/ui/framework/UIDialogBox.h"
#include "game/world/saving/SaveGameManager.h"
#include "game/world/saving/SaveSystem.h"
#include "game/world/scenes/SceneManager.h"

namespace Velmorian {
namespace {

bool HasSaves() {
    return SaveSystem::GetSaveGameManager()->SaveGameCount() > 0;
}

// The check comes first, so a second press during a scene change touches neither profile nor
// session. Both calls come before the load is requested, so that the next scene starts with them
// done.
void BeginNewGame(const std::string& characterCreationScene) {
    if (SceneManager::IsChangingScene()) return;
    SaveSystem::GetSaveGameManager()->CreateDefaultCharacterProfile();
    SaveSystem::CreateNewSession();
    SceneManager::LoadSceneAsync(characterCreationScene);
}

}

void UIMainMenuHome::Describe(Type<UIMainMenuHome>& type) {
    type.Base<MenuState>();
    type.Field("continueButton", &UIMainMenuHome::m_continueButton);
    type.Field("dialogueBox", &UIMainMenuHome::m_dialogueBox);
    type.Field("characterCreationScene", &UIMainMenuHome::m_characterCreationScene);
    type.Field("onShowLoadGameScreen", &UIMainMenuHome::m_onShowLoadGameScreen);
    type.Field("onShowAccountScreen", &UIMainMenuHome::m_onShowAccountScreen);
    type.Field("onShowOptionsScreen", &UIMainMenuHome::m_onShowOptionsScreen);
    type.Field("onShowExtrasScreen", &UIMainMenuHome::m_onShowExtrasScreen);
    type.Message("ContinueLastGame", &UIMainMenuHome::ContinueLastGame);
    type.Message("StartNewGame", &UIMainMenuHome::StartNewGame);
    type.Message("OnStartNewGame", &UIMainMenuHome::OnStartNewGame);
    type.Message("ShowLoadGameScreen", &UIMainMenuHome::ShowLoadGameScreen);
    type.Message("ShowAccountScreen", &UIMainMenuHome::ShowAccountScreen);
    type.Message("ShowOptionsScreen", &UIMainMenuHome::ShowOptionsScreen);
    type.Message("ShowExtrasScreen", &UIMainMenuHome::ShowExtrasScreen);
    type.Message("Quit", &UIMainMenuHome::Quit);
}

// Not only on entering: the load menu above it may have deleted the last save.
void UIMainMenuHome::OnShow() {
    MenuState::OnShow();
    m_continueButton->SetActive(HasSaves());
    // A load that failed behind the loading screen has brought the player back here.
    if (SaveSystem::TakeLoadFailure()) TellLoadFailed();
}

void UIMainMenuHome::ContinueLastGame() {
    if (!SaveSystem::LoadLastSaveGame()) TellLoadFailed();
}

void UIMainMenuHome::TellLoadFailed() {
    m_dialogueBox->Open(SaveSystem::LOAD_FAILED_MESSAGE, UIDialogBox::ButtonLayout::OK);
}

// When it has to ask, this returns before the player has answered; the rest runs from the answer's
// event.
void UIMainMenuHome::StartNewGame() {
    if (!HasSaves()) return OnStartNewGame();
    const UIDialogBox::Answer answer =
        m_dialogueBox->Open("Are you sure you want to start a new game? Your autosaves will be lost.",
                            UIDialogBox::ButtonLayout::AcceptAndDecline);
    // Without an answer object nothing could start the game later, so the request is dropped.
    if (!answer) return;
    // The handler sits in the task's own event, so it takes a raw pointer; an owning copy there
    // would make the task hold itself.
    answer->Finished.Add(this, [this, task = answer.get()] {
        if (task->Value()) OnStartNewGame();
    });
}

void UIMainMenuHome::OnStartNewGame() {
    BeginNewGame(m_characterCreationScene);
}

void UIMainMenuHome::Quit() {
    // Written first, as nothing after the quit request should be relied on to run.
    SaveSystem::SaveGlobalState();
    Runtime::Quit();
}

void UINewGameMenu::Describe(Type<UINewGameMenu>& type) {
    type.Base<UISubMenu>();
    type.Field("characterCreationScene", &UINewGameMenu::m_characterCreationScene);
    type.Message("StartNewGame", &UINewGameMenu::StartNewGame);
}

// A press during a scene change is dropped by the helper.
void UINewGameMenu::StartNewGame() {
    BeginNewGame(m_characterCreationScene);
}

void UIExtrasMenu::Describe(Type<UIExtrasMenu>& type) {
    type.Base<UISubMenu>();
    type.Field("onShowFeedbackScreen", &UIExtrasMenu::m_onShowFeedbackScreen);
    type.Field("onShowCreditsScreen", &UIExtrasMenu::m_onShowCreditsScreen);
    type.Message("ShowFeedbackScreen", &UIExtrasMenu::ShowFeedbackScreen);
    type.Message("ShowCreditsScreen", &UIExtrasMenu::ShowCreditsScreen);
}

}
