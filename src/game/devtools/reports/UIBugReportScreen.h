#pragma once

#include "game/devtools/console/DebugConsole.h"
#include "game/ui/framework/MenuState.h"

namespace Engine {
class Dropdown;
class InputField;
class Text;
class Toggle;
}

namespace Velmorian {

class MenuStateMachine;
class ReportFormSettings;
class UIDialogBox;
class UILoadingDialogBox;

/// Sends a bug report, with a picture of the game and a device report if the player wants, or an enhancement request.
/// The console opens it filled in from a selected warning or error. While it is shown the console is locked and
/// hidden. A report that could not be sent keeps its text for another try.
class UIBugReportScreen final : public MenuState {
public:
    static constexpr int BUG_REPORT_ID = 0;
    static constexpr int ENHANCEMENT_ID = 1;
    static constexpr std::string_view SCREENSHOT_FILENAME = "bug_report.png";

    static void Describe(Type<UIBugReportScreen>& type);

    static std::string ScreenshotPath();

    void SendFeedback();
    void Close() { m_onClose(); }
    void SendErrorReport(LogMessage errorMessage);

    std::string PrintSystemInfo() const;
    /// "Link: " and "Delete: " lines from the image host's XML reply; "N/A" where the reply lacks them.
    std::string PrintImageUploadResult(std::string_view reply) const;

private:
    void OnCreate() override;
    void OnEnter() override;
    void OnExit() override;
    void HandleFeedbackTypeChanged(int index);
    void ShowMessage(std::string_view message);

    Routine SendErrorReportAsync(LogMessage errorMessage);
    Routine SendBugReportAsync();
    Routine SendEnhancementAsync();
    Routine CaptureScreenshot();
    /// Leaves the screenshot field's text in m_screenshotResult.
    Routine UploadScreenshot();

    Ref<ReportFormSettings> m_formSettings;
    Ref<MenuStateMachine> m_stateMachine;
    Ref<UIDialogBox> m_dialogBox;
    Ref<UILoadingDialogBox> m_loadingBox;
    Ref<Dropdown> m_feedbackTypeField;
    Ref<InputField> m_emailField;
    Ref<InputField> m_subjectField;
    Ref<Text> m_subjectFieldPlaceholder;
    Ref<InputField> m_contentField;
    Ref<Text> m_contentFieldLabel;
    Ref<Text> m_contentFieldPlaceholder;
    Ref<Toggle> m_screenshotToggle;
    Ref<Toggle> m_systemInfoToggle;
    WiredEvent<> m_onClose;

    std::string m_screenshotResult;
    bool m_isSending = false;
};

/// The plain feedback form of the front end's extras.
class UIFeedbackMenu final : public MenuState {
public:
    static void Describe(Type<UIFeedbackMenu>& type);

    void SendFeedback();
    void GoBack() { m_onGoBack(); }
    bool IsSubjectValid() const;
    bool IsContentValid() const;

private:
    void OnEnter() override;
    void ShowMessage(std::string_view message);
    Routine SendFeedbackAsync();

    Ref<ReportFormSettings> m_feedbackSettings;
    Ref<UIDialogBox> m_dialogBox;
    Ref<UILoadingDialogBox> m_loadingBox;
    Ref<InputField> m_fromField;
    Ref<InputField> m_subjectField;
    Ref<InputField> m_contentField;
    WiredEvent<> m_onGoBack;

    bool m_isSending = false;
};

}
