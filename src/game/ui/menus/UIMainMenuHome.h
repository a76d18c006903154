#pragma once

#include "game/ui/menus/UISubMenu.h"

namespace Velmorian {

class UIDialogBox;

/// The first screen of the main menu. Its "Show..." messages only raise the events that content wires to the machine.
class UIMainMenuHome final : public MenuState {
public:
    static void Describe(Type<UIMainMenuHome>& type);

    /// The newest save that loads; the player hears of one that does not.
    void ContinueLastGame();
    /// Asks first when there are saves.
    void StartNewGame();
    void OnStartNewGame();
    void ShowLoadGameScreen() { m_onShowLoadGameScreen(); }
    void ShowAccountScreen() { m_onShowAccountScreen(); }
    void ShowOptionsScreen() { m_onShowOptionsScreen(); }
    void ShowExtrasScreen() { m_onShowExtrasScreen(); }
    /// Writes the settings and ends the program.
    void Quit();

private:
    void OnShow() override;
    void TellLoadFailed();

    Ref<GameObject> m_continueButton;
    Ref<UIDialogBox> m_dialogueBox;
    std::string m_characterCreationScene;
    WiredEvent<> m_onShowLoadGameScreen;
    WiredEvent<> m_onShowAccountScreen;
    WiredEvent<> m_onShowOptionsScreen;
    WiredEvent<> m_onShowExtrasScreen;
};

/// Starts a new game without a question.
class UINewGameMenu final : public UISubMenu {
public:
    static void Describe(Type<UINewGameMenu>& type);

    void StartNewGame();

private:
    std::string m_characterCreationScene;
};

class UIExtrasMenu final : public UISubMenu {
public:
    static void Describe(Type<UIExtrasMenu>& type);

    void ShowFeedbackScreen() { m_onShowFeedbackScreen(); }
    void ShowCreditsScreen() { m_onShowCreditsScreen(); }

private:
    WiredEvent<> m_onShowFeedbackScreen;
    WiredEvent<> m_onShowCreditsScreen;
};

}
