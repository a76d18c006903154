#pragma once

#include "game/ui/menus/UISubMenu.h"

namespace Engine {
class Button;
class Text;
class Toggle;
}

namespace Velmorian {

class MenuStateMachine;
class UIDialogBox;
class UILoadingDialogBox;

/// The player's account: whether the game is signed in, one button that signs in or out, the way to the save sync
/// screen, and the setting that signs in by itself. At the front end it also runs that sign-in, once a run, before
/// the main screen opens.
class UIAccountMenu final : public UISubMenu {
public:
    static constexpr std::string_view AUTO_CONNECT_KEY = "GooglePlay.AutoConnect";

    static void Describe(Type<UIAccountMenu>& type);

    static bool AutoConnect();
    static void SetAutoConnect(bool value);

    void OnConnectToGooglePlayService();
    void OnAutoConnectChanged(bool value) { SetAutoConnect(value); }
    void ShowSyncScreen() { m_onShowSyncScreen(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnter() override;

    static bool IsAutoConnectDue();
    void ShowState(bool connected);
    Routine AutoConnectAsync();
    Routine ConnectAsync();

    Ref<MenuStateMachine> m_stateMachine;
    Ref<UIDialogBox> m_dialogBox;
    Ref<UILoadingDialogBox> m_loadingBox;
    Ref<Text> m_googlePlayServiceStatus;
    Ref<Button> m_googlePlayServiceButton;
    Ref<Toggle> m_autoConnectToggle;
    Ref<Button> m_syncSavesButton;
    WiredEvent<> m_onShowMainScreen;
    WiredEvent<> m_onShowSyncScreen;

    bool m_startsAutoConnect = false;
};

}
