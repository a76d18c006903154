/*
 * Signs the player in to Google Play services and out again, and keeps the screen in step with the
 * result. There are two ways in: a routine that runs by itself at the front end and then opens the
 * main screen, and the button, which uses its own routine and stays in this menu. Both poll the
 * task once a frame and treat a missing task as a failure. ShowState is the one place that turns
 * the result into texts and buttons.
 */
#include "game/ui/menus/UIAccountMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/framework/MenuStateMachine.h"
#include "game/ui/framework/UIDialogBox.h"
#include "game/ui/framework/UILoadingDialogBox.h"
#include "game/world/cloud/GooglePlayService.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {
namespace {

// Shared by all instances and never reset, so returning to the front end does not sign in again.
bool s_wasAutoConnectAttempted = false;

constexpr std::string_view CONNECT_FAILED = "Failed to connect to Google Play services!";

/// The caption is the text among the button's children.
void SetCaption(Button& button, std::string_view caption) {
    if (Text* text = button.Owner().GetComponentInChildren<Text>()) text->SetText(caption);
}

}

void UIAccountMenu::Describe(Type<UIAccountMenu>& type) {
    type.Base<UISubMenu>();
    type.Field("stateMachine", &UIAccountMenu::m_stateMachine);
    type.Field("dialogBox", &UIAccountMenu::m_dialogBox);
    type.Field("loadingBox", &UIAccountMenu::m_loadingBox);
    type.Field("googlePlayServiceStatus", &UIAccountMenu::m_googlePlayServiceStatus);
    type.Field("googlePlayServiceButton", &UIAccountMenu::m_googlePlayServiceButton);
    type.Field("autoConnectToggle", &UIAccountMenu::m_autoConnectToggle);
    type.Field("syncSavesButton", &UIAccountMenu::m_syncSavesButton);
    type.Field("onShowMainScreen", &UIAccountMenu::m_onShowMainScreen);
    type.Field("onShowSyncScreen", &UIAccountMenu::m_onShowSyncScreen);
    type.Message("OnConnectToGooglePlayService", &UIAccountMenu::OnConnectToGooglePlayService);
    type.Message("ShowSyncScreen", &UIAccountMenu::ShowSyncScreen);
}

bool UIAccountMenu::AutoConnect() {
    // Counts as on until the player has chosen.
    return SaveSystem::Setting(AUTO_CONNECT_KEY, true);
}

// Kept at once, as the options are: the game may be closed from anywhere, and the choice must outlive it.
void UIAccountMenu::SetAutoConnect(bool value) {
    DataStorage* settings = SaveSystem::GlobalState();
    // Without a global state there is nowhere to keep the choice, and it is dropped.
    if (!settings) return;
    settings->Set(AUTO_CONNECT_KEY, value);
    if (!SaveSystem::SaveGlobalState()) Log::Warning("Could not keep the sign-in setting");
}

// Only the front end qualifies: in a game scene there is a player.
bool UIAccountMenu::IsAutoConnectDue() {
    return AutoConnect() && !s_wasAutoConnectAttempted && !PlayerController::Exists();
}

void UIAccountMenu::OnCreate() {
    UISubMenu::OnCreate();
    // The main screen waits for the sign-in to end.
    m_startsAutoConnect = IsAutoConnectDue() && m_stateMachine;
    // With its start state cleared, the state machine does not open the main screen;
    // AutoConnectAsync raises m_onShowMainScreen at its end instead. Without a state machine to
    // hold back, no automatic sign-in is started.
    if (m_startsAutoConnect) m_stateMachine->SetStartState({});
}

void UIAccountMenu::OnStart() {
    ShowState(GooglePlayService::IsConnected());
    // The toggle is set before its event is subscribed to, so filling it in is not taken for a
    // choice by the player.
    m_autoConnectToggle->SetOn(AutoConnect());
    m_googlePlayServiceButton->Clicked.Add(this, &UIAccountMenu::OnConnectToGooglePlayService);
    m_autoConnectToggle->ValueChanged.Add(this, &UIAccountMenu::OnAutoConnectChanged);
    if (m_startsAutoConnect) {
        // Marked at the start and not on success, so a failed attempt is not repeated in this run.
        s_wasAutoConnectAttempted = true;
        StartRoutine(AutoConnectAsync());
    }
}

void UIAccountMenu::OnEnter() {
    UISubMenu::OnEnter();
    // Read afresh on each entry, since the connection and the setting may have changed while the
    // menu was closed.
    ShowState(GooglePlayService::IsConnected());
    m_autoConnectToggle->SetOn(AutoConnect());
}

void UIAccountMenu::ShowState(bool connected) {
    // Saves can be synced only while connected.
    m_syncSavesButton->SetInteractable(connected);
    m_googlePlayServiceStatus->SetText(connected ? "(Connected)" : "(Disconnected)");
    SetCaption(*m_googlePlayServiceButton, connected ? "Disconnect" : "Connect");
}

Routine UIAccountMenu::AutoConnectAsync() {
    co_await NextFrame();
    m_loadingBox->Open("Connecting to Google Play services...");
    const std::shared_ptr<GooglePlayTask> task = GooglePlayService::Connect();
    while (task && task->IsRunning()) co_await NextFrame();
    const bool connected = task && task->Success();
    // A missing task has no error to log, but the player still gets the failure message.
    if (task && !connected) Log::Warning("{}", task->Error());
    ShowState(connected);
    m_loadingBox->Close();
    const UIDialogBox::Answer answer =
        m_dialogBox->Open(connected ? "Successfuly connected to Google Play services!" : CONNECT_FAILED,
                          MenuStackFlags::HideAndDontUpdate, UIDialogBox::ButtonLayout::OK);
    co_await answer;
    // Raised after success and failure alike, once the message is answered; otherwise the front
    // end would be left without its main screen.
    m_onShowMainScreen();
}

void UIAccountMenu::OnConnectToGooglePlayService() {
    if (!GooglePlayService::IsConnected()) {
        // A press during a sign-in is ignored, so two routines never wait side by side because of
        // the button.
        if (!GooglePlayService::IsConnecting()) StartRoutine(ConnectAsync());
        return;
    }
    GooglePlayService::Disconnect();
    ShowState(false);
}

Routine UIAccountMenu::ConnectAsync() {
    m_googlePlayServiceStatus->SetText("(Connecting...)");
    // Gives up the focus so that Back cannot leave the menu while the sign-in runs.
    SetHasFocusSelf(false);
    const std::shared_ptr<GooglePlayTask> task = GooglePlayService::Connect();
    while (task && task->IsRunning()) co_await NextFrame();
    const bool connected = task && task->Success();
    ShowState(connected);
    if (!connected) {
        if (task) Log::Warning("{}", task->Error());
        // Back works again while the message is up: the message is on top, and takes the input first.
        SetHasFocusSelf(true);
        const UIDialogBox::Answer answer = m_dialogBox->Open(CONNECT_FAILED, UIDialogBox::ButtonLayout::OK);
        co_await answer;
    }
    // After a success this is what returns the focus; after a failure it was already returned
    // before the message.
    SetHasFocusSelf(true);
}

}
