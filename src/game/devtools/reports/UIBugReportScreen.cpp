/*
 * Runs two report forms, each as a menu state that checks its input, posts it in a routine and
 * reports the outcome in a dialog box. The button handler validates and starts the routine; the
 * routine raises m_isSending, polls the post once a frame and lowers the flag before it looks at
 * the result. Bug reports take two extra steps, a capture and an upload, which hand their result
 * on through the file at ScreenshotPath and through m_screenshotResult. The sender address is
 * remembered and the text cleared only after a successful post.
 */
#include "game/devtools/reports/UIBugReportScreen.h"

#include "engine/render/RenderWorld.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/Files.h"
#include "engine/storage/Xml.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/utility/Utility.h"
#include "game/devtools/reports/ReportFormSettings.h"
#include "game/ui/framework/MenuStateMachine.h"
#include "game/ui/framework/UIDialogBox.h"
#include "game/ui/framework/UILoadingDialogBox.h"

namespace Velmorian {

namespace {

// A "\r\n" pair yields one space, because its '\r' is skipped and its '\n' replaced; a lone '\r'
// or '\n' yields one as well. So "a\r\nb\nc" becomes "a b c".
std::string OneLine(std::string_view text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        line += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
    }
    return line;
}

// Sent in place of a value the player left out or that could not be obtained, so the form field is
// still present in the post.
constexpr std::string_view NOT_AVAILABLE = "N/A";

struct TypeTexts {
    std::string_view subjectPlaceholder;
    std::string_view contentLabel;
    std::string_view contentPlaceholder;
    bool toggles;
};

// Indexed by the feedback type, so the order must follow BUG_REPORT_ID = 0 and ENHANCEMENT_ID = 1.
// A new type needs its row here and a place in the range check of HandleFeedbackTypeChanged.
constexpr TypeTexts TYPE_TEXTS[] = {
    {"Enter a short summary of the issue...", "Tell us, in detail, what happened:",
     "Include a detailed description of the issue as well as steps to reproduce it...", true},
    {"Enter a short summary of the enhancement...", "How can we improve the game?",
     "Tell us how we can make the game better...", false},
};

// A field that is not wired reads as empty text, so a required one fails its check instead of
// crashing the screen.
std::string TextOf(const Ref<InputField>& field) {
    return field ? field->GetText() : std::string();
}

void Clear(const Ref<InputField>& field) {
    if (field) field->SetText("");
}

void SetToggle(const Ref<Toggle>& toggle, bool usable, bool on) {
    if (!toggle) return;
    toggle->SetInteractable(usable);
    toggle->SetOn(on);
}

// A toggle that is not wired counts as off, so neither a picture nor a device report is sent
// without it.
bool IsOn(const Ref<Toggle>& toggle) {
    return toggle && toggle->IsOn();
}

}

void UIBugReportScreen::Describe(Type<UIBugReportScreen>& type) {
    type.Base<MenuState>();
    type.Field("formSettings", &UIBugReportScreen::m_formSettings);
    type.Field("stateMachine", &UIBugReportScreen::m_stateMachine);
    type.Field("dialogBox", &UIBugReportScreen::m_dialogBox);
    type.Field("loadingBox", &UIBugReportScreen::m_loadingBox);
    type.Field("feedbackTypeField", &UIBugReportScreen::m_feedbackTypeField);
    type.Field("emailField", &UIBugReportScreen::m_emailField);
    type.Field("subjectField", &UIBugReportScreen::m_subjectField);
    type.Field("subjectFieldPlaceholder", &UIBugReportScreen::m_subjectFieldPlaceholder);
    type.Field("contentField", &UIBugReportScreen::m_contentField);
    type.Field("contentFieldLabel", &UIBugReportScreen::m_contentFieldLabel);
    type.Field("contentFieldPlaceholder", &UIBugReportScreen::m_contentFieldPlaceholder);
    type.Field("screenshotToggle", &UIBugReportScreen::m_screenshotToggle);
    type.Field("systemInfoToggle", &UIBugReportScreen::m_systemInfoToggle);
    type.Field("onClose", &UIBugReportScreen::m_onClose);
    type.Message("SendFeedback", &UIBugReportScreen::SendFeedback);
    type.Message("Close", &UIBugReportScreen::Close);
}

std::string UIBugReportScreen::ScreenshotPath() {
    return PersistentDataFolder() + "/" + std::string(SCREENSHOT_FILENAME);
}

void UIBugReportScreen::OnCreate() {
    MenuState::OnCreate();
    if (m_feedbackTypeField) m_feedbackTypeField->ValueChanged.Add(this, &UIBugReportScreen::HandleFeedbackTypeChanged);
}

void UIBugReportScreen::OnEnter() {
    MenuState::OnEnter();
    if (m_feedbackTypeField) m_feedbackTypeField->SetValue(BUG_REPORT_ID);
    // Called directly as well, so that the texts and toggles are reset even without a dropdown or
    // when its value did not change.
    HandleFeedbackTypeChanged(BUG_REPORT_ID);
    if (m_emailField) m_emailField->SetText(LastUsedFeedbackEmail());
    Clear(m_subjectField);
    Clear(m_contentField);
    // Paired with the Unlock in OnExit; a new way out of this screen must pass through there or
    // the console stays locked.
    DebugConsole::Lock(true);
}

void UIBugReportScreen::OnExit() {
    MenuState::OnExit();
    DebugConsole::Unlock();
}

void UIBugReportScreen::HandleFeedbackTypeChanged(int index) {
    // Guards the table lookup below; any other index leaves the texts and toggles as they were.
    if (index != BUG_REPORT_ID && index != ENHANCEMENT_ID) return;
    const TypeTexts& texts = TYPE_TEXTS[index];
    if (m_subjectFieldPlaceholder) m_subjectFieldPlaceholder->SetText(texts.subjectPlaceholder);
    if (m_contentFieldLabel) m_contentFieldLabel->SetText(texts.contentLabel);
    if (m_contentFieldPlaceholder) m_contentFieldPlaceholder->SetText(texts.contentPlaceholder);
    // One flag drives both usability and state: a bug report gets both toggles enabled and on, an
    // enhancement gets them disabled and off. Switching to enhancement and back therefore turns on
    // again a toggle the player had switched off.
    SetToggle(m_screenshotToggle, texts.toggles, texts.toggles);
    SetToggle(m_systemInfoToggle, texts.toggles, texts.toggles);
}

// Without a dialog box the message is dropped, and the calling code carries on as usual.
void UIBugReportScreen::ShowMessage(std::string_view message) {
    if (m_dialogBox) m_dialogBox->Open(message, MenuStackFlags::DrawOnly, UIDialogBox::ButtonLayout::OK);
}

void UIBugReportScreen::SendFeedback() {
    // A second press during a post is ignored; the flag is raised and lowered by the sending
    // routines, not here.
    if (m_isSending) return;
    // Without a dropdown the form can only be a bug report.
    const bool bug = !m_feedbackTypeField || m_feedbackTypeField->GetValue() == BUG_REPORT_ID;
    // The checks stop at the first failure, so the player sees one message at a time: address,
    // then subject, then content.
    if (!Utility::IsEmailAddressValid(TextOf(m_emailField)))
        return ShowMessage("The email address you have entered is not valid!");
    if (TextOf(m_subjectField).empty())
        return ShowMessage(bug ? "Your bug report must contain a subject!" : "Your feedback must contain a subject!");
    if (TextOf(m_contentField).empty())
        return ShowMessage(bug ? "Your bug report cannot be empty!" : "Your feedback cannot be empty!");
    StartRoutine(bug ? SendBugReportAsync() : SendEnhancementAsync());
}

void UIBugReportScreen::SendErrorReport(LogMessage errorMessage) {
    StartRoutine(SendErrorReportAsync(std::move(errorMessage)));
}

Routine UIBugReportScreen::SendErrorReportAsync(LogMessage errorMessage) {
    if (m_stateMachine) m_stateMachine->PushState(ID());
    // OnEnter clears the subject and content, so they are filled in a frame after the push. Text
    // set before the screen is entered would be wiped.
    co_await NextFrame();
    if (m_feedbackTypeField) m_feedbackTypeField->SetValue(BUG_REPORT_ID);
    HandleFeedbackTypeChanged(BUG_REPORT_ID);
    // The subject is one line: the message's line breaks become spaces rather than vanish and join its words.
    if (m_subjectField) m_subjectField->SetText(OneLine(errorMessage.Message()));
    // Unlike the subject, the content keeps the line breaks, with a blank line between message and
    // stack trace.
    if (m_contentField)
        m_contentField->SetText(fmt::format("{}\n\n{}", errorMessage.Message(), errorMessage.StackTrace()));
}

std::string UIBugReportScreen::PrintSystemInfo() const {
    return IsOn(m_systemInfoToggle) ? Utility::PrintSystemInfo() : std::string(NOT_AVAILABLE);
}

// The "data" element may be the root of the reply or a direct child of it. Text that does not
// parse, a missing element and an empty link or hash all end in "N/A". With a domain D and a
// deletehash of abc, the second line reads "Delete: D/delete/abc".
std::string UIBugReportScreen::PrintImageUploadResult(std::string_view reply) const {
    const std::optional<XmlElement> document = ParseXml(reply);
    const XmlElement* data = document ? (document->name == "data" ? &*document : document->Child("data")) : nullptr;
    const std::string_view link = data ? data->ChildText("link") : "";
    const std::string_view hash = data ? data->ChildText("deletehash") : "";
    if (link.empty() || hash.empty() || !m_formSettings) return std::string(NOT_AVAILABLE);
    return fmt::format("Link: {}\nDelete: {}/delete/{}", link, m_formSettings->ImageHostDomain(), hash);
}

Routine UIBugReportScreen::SendBugReportAsync() {
    // Tested before m_isSending is raised, so a screen without settings does not stay marked as
    // sending.
    if (!m_formSettings) co_return;
    m_isSending = true;
    // Read once, so that the capture and the upload agree even if the toggle changes during the
    // waits between them.
    const bool withScreenshot = IsOn(m_screenshotToggle);
    // The capture comes before the loading box opens, which keeps the box out of the picture.
    if (withScreenshot) co_await CaptureScreenshot();
    if (m_loadingBox) m_loadingBox->Open("Sending bug report...");

    const ReportFormSettings& settings = *m_formSettings;
    // The text is copied here, before the upload, so edits made while the picture uploads do not
    // reach this report.
    std::vector<HttpField> fields = {{settings.FeedbackTypeFieldID(), "Bug"},
                                     {settings.EmailFieldID(), TextOf(m_emailField)},
                                     {settings.SubjectFieldID(), TextOf(m_subjectField)},
                                     {settings.ContentFieldID(), TextOf(m_contentField)},
                                     {settings.SystemInfoFieldID(), PrintSystemInfo()}};
    // Replaces the result of an earlier report, which would otherwise be sent again when this one
    // has no screenshot.
    m_screenshotResult = NOT_AVAILABLE;
    if (withScreenshot) co_await UploadScreenshot();
    // Added last because its value is known only after the upload. A failed upload leaves "N/A"
    // here and the report still goes out.
    fields.push_back({settings.ScreenshotFieldID(), m_screenshotResult});

    const ReportPost post(settings.FormURL(), fields);
    while (!post.IsDone()) co_await NextFrame();
    if (m_loadingBox) m_loadingBox->Close();
    // Lowered before the result is examined, so that another try is possible after a failure as
    // well as after a success.
    m_isSending = false;
    if (!post.Succeeded()) {
        Log::Error("The bug report could not be sent: {}", post.Failure());
        ShowMessage("Your bug report could not be sent! Please try again.");
        // Leaves before the fields are cleared, so the player can send the same text again.
        co_return;
    }
    ShowMessage("Your bug report has been sent! Thank you.");
    // Stored only after a successful post; a failed one leaves the earlier address in the
    // preferences.
    SetLastUsedFeedbackEmail(TextOf(m_emailField));
    Clear(m_subjectField);
    Clear(m_contentField);
    SetToggle(m_screenshotToggle, true, true);
    SetToggle(m_systemInfoToggle, true, true);
}

// Follows the same steps as a bug report but never captures or uploads. The screenshot and system
// info fields are sent as "N/A", so both kinds of report fill the same set of form fields.
Routine UIBugReportScreen::SendEnhancementAsync() {
    if (!m_formSettings) co_return;
    m_isSending = true;
    if (m_loadingBox) m_loadingBox->Open("Sending your feedback...");
    const ReportFormSettings& settings = *m_formSettings;
    const std::vector<HttpField> fields = {{settings.FeedbackTypeFieldID(), "Enhancement"},
                                           {settings.EmailFieldID(), TextOf(m_emailField)},
                                           {settings.SubjectFieldID(), TextOf(m_subjectField)},
                                           {settings.ScreenshotFieldID(), std::string(NOT_AVAILABLE)},
                                           {settings.SystemInfoFieldID(), std::string(NOT_AVAILABLE)},
                                           {settings.ContentFieldID(), TextOf(m_contentField)}};
    const ReportPost post(settings.FormURL(), fields);
    while (!post.IsDone()) co_await NextFrame();
    if (m_loadingBox) m_loadingBox->Close();
    m_isSending = false;
    if (!post.Succeeded()) {
        Log::Error("The enhancement request could not be sent: {}", post.Failure());
        ShowMessage("Your feedback could not be sent! Please try again.");
        co_return;
    }
    ShowMessage("Your feedback has been sent! Thank you.");
    SetLastUsedFeedbackEmail(TextOf(m_emailField));
    Clear(m_subjectField);
    Clear(m_contentField);
}

// Hides the form and waits a frame, so that the picture shows the game without it. The second wait
// gives the requested capture its frame before the form returns; showing the form sooner could put
// it in the picture.
Routine UIBugReportScreen::CaptureScreenshot() {
    SetVisibleSelf(false);
    co_await NextFrame();
    RenderWorld::Get().RequestCapture(ScreenshotPath());
    co_await NextFrame();
    SetVisibleSelf(true);
}

// Needs m_formSettings, which the calling routine has already tested, and a capture that has
// finished. It reports failure by leaving "N/A" in m_screenshotResult and does not stop the
// report.
Routine UIBugReportScreen::UploadScreenshot() {
    m_screenshotResult = NOT_AVAILABLE;
    Bytes picture;
    try {
        picture = ReadFile(ScreenshotPath());
    } catch (const std::exception& error) {
        Log::Error("The screenshot could not be read: {}", error.what());
        co_return;
    }
    const ReportFormSettings& settings = *m_formSettings;
    // The picture is sent as base64 text, with a second field naming that encoding. Redirects are
    // off so that the client id in the header is not carried on to another address; a redirect
    // status is outside 200 to 299 and so counts as a failed upload.
    const ReportPost upload(settings.ImageUploadURL(), {{"image", EncodeBase64(picture)}, {"type", "base64"}},
                            {.headers = {settings.UploadAuthorization()}, .followRedirects = false});
    while (!upload.IsDone()) co_await NextFrame();
    if (!upload.Succeeded()) {
        Log::Error("The screenshot could not be uploaded: {}", upload.Failure());
        co_return;
    }
    m_screenshotResult = PrintImageUploadResult(upload.Reply());
}

void UIFeedbackMenu::Describe(Type<UIFeedbackMenu>& type) {
    type.Base<MenuState>();
    type.Field("feedbackSettings", &UIFeedbackMenu::m_feedbackSettings);
    type.Field("dialogBox", &UIFeedbackMenu::m_dialogBox);
    type.Field("loadingBox", &UIFeedbackMenu::m_loadingBox);
    type.Field("fromField", &UIFeedbackMenu::m_fromField);
    type.Field("subjectField", &UIFeedbackMenu::m_subjectField);
    type.Field("contentField", &UIFeedbackMenu::m_contentField);
    type.Field("onGoBack", &UIFeedbackMenu::m_onGoBack);
    type.Message("SendFeedback", &UIFeedbackMenu::SendFeedback);
    type.Message("GoBack", &UIFeedbackMenu::GoBack);
}

// Starts each visit with an empty subject and content but the remembered address. Unlike the bug
// report screen, it leaves the console's lock alone.
void UIFeedbackMenu::OnEnter() {
    MenuState::OnEnter();
    if (m_fromField) m_fromField->SetText(LastUsedFeedbackEmail());
    Clear(m_subjectField);
    Clear(m_contentField);
}

bool UIFeedbackMenu::IsSubjectValid() const {
    return !TextOf(m_subjectField).empty();
}

bool UIFeedbackMenu::IsContentValid() const {
    return !TextOf(m_contentField).empty();
}

void UIFeedbackMenu::ShowMessage(std::string_view message) {
    if (m_dialogBox) m_dialogBox->Open(message, MenuStackFlags::DrawOnly, UIDialogBox::ButtonLayout::OK);
}

// Uses the same order of checks as the bug report screen, and likewise does nothing while a post
// is running.
void UIFeedbackMenu::SendFeedback() {
    if (m_isSending) return;
    if (!Utility::IsEmailAddressValid(TextOf(m_fromField)))
        return ShowMessage("The email address you have entered is not valid!");
    if (!IsSubjectValid()) return ShowMessage("Your feedback must contain a subject!");
    if (!IsContentValid()) return ShowMessage("Your feedback cannot be empty!");
    StartRoutine(SendFeedbackAsync());
}

// Posts only address, subject and content, with no feedback type, so its settings need just those
// three field names and the form's address. The text is read when the post is built; a failure
// returns before the fields are cleared and keeps it for another try.
Routine UIFeedbackMenu::SendFeedbackAsync() {
    if (!m_feedbackSettings) co_return;
    m_isSending = true;
    if (m_loadingBox) m_loadingBox->Open("Sending feedback...");
    const ReportFormSettings& settings = *m_feedbackSettings;
    const ReportPost post(settings.FormURL(), {{settings.EmailFieldID(), TextOf(m_fromField)},
                                               {settings.SubjectFieldID(), TextOf(m_subjectField)},
                                               {settings.ContentFieldID(), TextOf(m_contentField)}});
    while (!post.IsDone()) co_await NextFrame();
    if (m_loadingBox) m_loadingBox->Close();
    m_isSending = false;
    if (!post.Succeeded()) {
        Log::Error("The feedback could not be sent: {}", post.Failure());
        ShowMessage("Your feedback could not be sent! Please try again.");
        co_return;
    }
    ShowMessage("Your feedback has been sent! Thank you.");
    SetLastUsedFeedbackEmail(TextOf(m_fromField));
    Clear(m_subjectField);
    Clear(m_contentField);
}

}
