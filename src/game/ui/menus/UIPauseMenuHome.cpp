/*
 * Runs the menus that stop the game: one opened by an input during play, one opened by the
 * player's death. Both can lead to the load menu or back to the main menu through their common
 * base. The pause menu polls the input on update and acts on whatever state is on top of the menu
 * stack; the game-over menu waits for an event and then for a delay.
 */
#include "game/ui/menus/UIPauseMenuHome.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/devtools/console/DebugConsole.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/framework/MenuStateMachine.h"
#include "game/ui/framework/UIDialogBox.h"
#include "game/ui/menus/UISaveNamePopup.h"
#include "game/ui/menus/UISubMenu.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/UIItemContainerScreen.h"
#include "game/world/saving/SaveGameManager.h"
#include "game/world/saving/SaveSystem.h"
#include "game/world/scenes/SceneManager.h"

namespace Velmorian {

void UIStoppedGameMenu::Describe(Type<UIStoppedGameMenu>& type) {
    type.Base<PausingMenuState>();
    type.Field("mainMenuScene", &UIStoppedGameMenu::m_mainMenuScene);
    type.Field("dialogBox", &UIStoppedGameMenu::m_dialogBox);
    type.Field("onShowLoadGameScreen", &UIStoppedGameMenu::m_onShowLoadGameScreen);
    type.Message("ShowLoadGameScreen", &UIStoppedGameMenu::ShowLoadGameScreen);
    type.Message("Quit", &UIStoppedGameMenu::Quit);
}

// A press while a scene is already changing is dropped, so no second load is requested.
void UIStoppedGameMenu::Quit() {
    if (!SceneManager::IsChangingScene()) SceneManager::LoadSceneAsync(m_mainMenuScene);
}

void UIPauseMenuHome::Describe(Type<UIPauseMenuHome>& type) {
    type.Base<UIStoppedGameMenu>();
    type.Field("saveGameButton", &UIPauseMenuHome::m_saveGameButton);
    type.Field("onShowSaveGameScreen", &UIPauseMenuHome::m_onShowSaveGameScreen);
    type.Field("onShowAccountScreen", &UIPauseMenuHome::m_onShowAccountScreen);
    type.Message("Open", &UIPauseMenuHome::Open);
    type.Message("Close", &UIPauseMenuHome::Close);
    type.Message("ShowSaveGameScreen", &UIPauseMenuHome::ShowSaveGameScreen);
    type.Message("ShowAccountScreen", &UIPauseMenuHome::ShowAccountScreen);
}

// Escape takes one step back: it closes what is open above play or above the menu, and only from play does it open
// the menu. On the menu itself it does nothing: the menu is left by its own buttons. The console, over everything,
// keeps the key for itself.
void UIPauseMenuHome::OnUpdate() {
    if (!Input::Pressed("PauseMenu") || SceneManager::IsChangingScene() || DebugConsole::IsOpen()) return;
    MenuState* top = m_menuStateMachine->TopState();
    if (top == this) return;
    // Play is tested first, then the kind of the top state. A state that matches no branch stays
    // open, so a screen of a new kind needs a branch of its own here. The name popup is declined,
    // because the save routine is waiting for its answer.
    if (OverPlay())
        Open();
    else if (auto* screen = dynamic_cast<GameScreen*>(top))
        screen->Close();
    else if (auto* container = dynamic_cast<UIItemContainerScreen*>(top))
        container->Close();
    else if (auto* prompt = dynamic_cast<UISaveNamePopup*>(top))
        prompt->Decline();
    else if (auto* menu = dynamic_cast<UISubMenu*>(top))
        menu->GoBack();
}

void UIPauseMenuHome::OnEnter() {
    UIStoppedGameMenu::OnEnter();
    const PlayerController* player = PlayerController::GetInstance();
    // Worked out on entering only, and disabled when there is no player. Whether the game can be
    // saved is checked again on the press, in ShowSaveGameScreen.
    m_saveGameButton->SetInteractable(player && !player->IsInCombat());
}

void UIPauseMenuHome::ShowSaveGameScreen() {
    if (SaveSystemUtils::CanGameBeSaved()) return m_onShowSaveGameScreen();
    // The exact reason goes to the log; the player gets a fixed message.
    Log::Warning("The save menu stays shut: {}", SaveSystemUtils::WhyGameCannotBeSaved());
    m_dialogBox->Open(SaveSystem::SAVE_REFUSED_MESSAGE, UIDialogBox::ButtonLayout::OK);
}

void UIGameOverMenu::Describe(Type<UIGameOverMenu>& type) {
    type.Base<UIStoppedGameMenu>();
    type.Field("loadLastSaveGameButton", &UIGameOverMenu::m_loadLastSaveGameButton);
    type.Field("loadSaveGameButton", &UIGameOverMenu::m_loadSaveGameButton);
    type.Field("openDelay", &UIGameOverMenu::m_openDelay);
    type.Message("LoadLastSaveGame", &UIGameOverMenu::LoadLastSaveGame);
    // Bound to the inherited method: this message raises the event for the load menu and loads
    // nothing itself.
    type.Message("LoadGame", &UIGameOverMenu::ShowLoadGameScreen);
}

// The player must exist by now; without one nothing is subscribed, and a death does not open this
// menu.
void UIGameOverMenu::OnStart() {
    if (PlayerController* player = PlayerController::GetInstance())
        player->Dead.Add(this, [this] { StartLastingRoutine(OpenAsync()); });
}

Routine UIGameOverMenu::OpenAsync() {
    co_await Seconds(m_openDelay);
    Open();
}

// Not only on entering: the load menu above it may have deleted the last save.
void UIGameOverMenu::OnShow() {
    UIStoppedGameMenu::OnShow();
    const SaveGameManager* saves = SaveSystem::GetSaveGameManager();
    // Both buttons follow the count; a null manager counts as no saves.
    for (Button* button : {m_loadLastSaveGameButton.Get(), m_loadSaveGameButton.Get()})
        button->SetInteractable(saves && saves->SaveGameCount() > 0);
}

void UIGameOverMenu::LoadLastSaveGame() {
    if (!SaveSystem::LoadLastSaveGame())
        m_dialogBox->Open(SaveSystem::LOAD_FAILED_MESSAGE, UIDialogBox::ButtonLayout::OK);
}

}
