#pragma once

#include "game/ui/framework/PausingMenuState.h"

namespace Engine {
class Button;
}

namespace Velmorian {

class UIDialogBox;

/// What the pause and the game-over menu share: they lead to the load menu and the main menu.
class UIStoppedGameMenu : public PausingMenuState {
public:
    static void Describe(Type<UIStoppedGameMenu>& type);

    void ShowLoadGameScreen() { m_onShowLoadGameScreen(); }
    /// Saves nothing. The clock resumes by itself in the next scene.
    void Quit();

protected:
    Ref<UIDialogBox> m_dialogBox;

private:
    std::string m_mainMenuScene;
    WiredEvent<> m_onShowLoadGameScreen;
};

/// Opens from play on the "PauseMenu" input, which also steps back out of what is open above play or above the menu.
class UIPauseMenuHome final : public UIStoppedGameMenu {
public:
    static void Describe(Type<UIPauseMenuHome>& type);

    /// Tells the player when the game cannot be saved now.
    void ShowSaveGameScreen();
    void ShowAccountScreen() { m_onShowAccountScreen(); }

private:
    void OnUpdate() override;
    void OnEnter() override;

    Ref<Button> m_saveGameButton;
    WiredEvent<> m_onShowSaveGameScreen;
    WiredEvent<> m_onShowAccountScreen;
};

/// Opens a while after the player's death.
class UIGameOverMenu final : public UIStoppedGameMenu {
public:
    static void Describe(Type<UIGameOverMenu>& type);

    /// Tells the player when no save could be loaded.
    void LoadLastSaveGame();

private:
    void OnStart() override;
    void OnShow() override;
    Routine OpenAsync();

    Ref<Button> m_loadLastSaveGameButton;
    Ref<Button> m_loadSaveGameButton;
    float m_openDelay = 2.0f;  ///< seconds of game time
};

}
