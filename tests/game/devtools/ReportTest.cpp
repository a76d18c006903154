/*
 * Sends reports and feedback through the real screens to a local server and checks both what
 * arrives there and what the user is told. Make points the report settings at that server,
 * replaces the screen capture with a small file, then spawns the console with its bug report
 * screen and a second menu tree with the feedback screen. A test fills in a screen, sends, and
 * waits in AwaitMessage, which runs frames until a dialog answers. The posted requests, the fields
 * left on screen and the remembered address are then compared. The reply members decide how the
 * server answers and may change between two reports.
 */
#include "engine/render/RenderWorld.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/devtools/reports/UIBugReportScreen.h"
#include "game/ui/framework/MenuStateMachine.h"
#include "game/ui/framework/UIDialogBox.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace Velmorian;
using Fields = std::vector<std::pair<std::string, std::string>>;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The capture handler writes these bytes to disk, and the upload must carry the same bytes in
// base64.
constexpr std::string_view PICTURE = "\x89PNG\r\n\x1a\n picture";
// The link and the deletehash are the two values the report takes from this reply; a reply lacking
// either counts as no screenshot.
constexpr std::string_view UPLOADED = R"(<?xml version="1.0"?><data success="1" status="200">
    <link>https://pictures.test/abc.png</link><deletehash>h4sh</deletehash></data>)";

/// The form and the image host answer on 127.0.0.1, each as the test says.
class ReportTest : public GameTest {
protected:
    // The handler captures this and reads the reply members for each request, so a test can change
    // the answers after the server has started.
    ReportTest()
        : m_server([this](const LoopbackServer::Request& request) {
              // Only the path decides: uploads get the image host's reply, and every other request
              // is answered as the form.
              if (request.path == "/upload") return LoopbackServer::Reply{m_uploadStatus, m_uploadReply};
              // The garbled text holds no status line, so the sender has no HTTP status to judge
              // the post by.
              if (m_formGarbled) return LoopbackServer::Reply{.body = "garbled \x01\x02 reply\r\n\r\n", .raw = true};
              return LoopbackServer::Reply{m_formStatus, "<html>ok</html>"};
          }) {}

    /// The settings point the form at `formAddress`, unless none is given.
    void Make(std::string formAddress = {}) {
        // The usual address depends on the running server, so it is worked out here and not as a
        // default argument.
        if (formAddress.empty()) formAddress = m_server.Address("/form");
        // Registered before the screens are spawned, so the settings are in place when they are
        // needed. Each form field gets a one-letter ID, the name by which the tests recognise it
        // in a post.
        Assets::AddSource("data/report_form", fmt::format(R"(return ReportFormSettings {{
            formURL = "{}", imageUploadURL = "{}", imageHostClientID = "s3cret-id", imageHostDomain = "pictures.test",
            feedbackTypeFieldID = "t", emailFieldID = "e", subjectFieldID = "s", screenshotFieldID = "p",
            systemInfoFieldID = "d", contentFieldID = "c" }})",
                                                          formAddress, m_server.Address("/upload")));
        // Without a graphics device, the capture is a small file of its own.
        RenderWorld::Get().CaptureDue.Add(nullptr, [](const std::string& path) { WriteFile(path, AsBytes(PICTURE)); });
        Spawn(R"(return object "Saves" { SaveSystem {} })");
        // The console and the front menus are separate trees, each with its own UIDialogBox. A
        // test must wait on the tree whose screen it sent from.
        m_console = &Spawn(R"(return instance "boot/console" {})");
        m_front = &Spawn(R"(local ui = require "lib/ui"
            return ui.menus { require("lib/ui/report_screens").feedback(), ui.dialogBox(), ui.loadingBox() })");
        Tick();
    }

    // Bug searches the console's tree and Front the menus' tree. Both dereference the result, so
    // the name must exist there.
    GameObject& Bug(std::string_view name) const { return *m_console->FindDescendant(name); }
    GameObject& Front(std::string_view name) const { return *m_front->FindDescendant(name); }
    static void Write(GameObject& field, std::string_view text) { field.GetComponent<InputField>()->SetText(text); }
    static std::string TextOf(GameObject& field) { return field.GetComponent<InputField>()->GetText(); }

    // The value set in the dropdown is the report type itself, so the ID constants double as its
    // option indexes. The type is chosen before the toggles, because an enhancement request
    // disables them.
    UIBugReportScreen& OpenBugReport(int type, bool screenshot, bool device) {
        DebugConsole::Open();
        m_console->FindDescendant("Menus")->GetComponent<MenuStateMachine>()->PushState("UIBugReportScreen");
        Tick();
        Bug("Report Type").GetComponent<Dropdown>()->SetValue(type);
        Write(Bug("Email"), "tester@velmorian.test");
        // The "&" here, and the line break, "=" and "%" in the description, have a meaning of
        // their own in form encoding. They arrive unchanged only if the sender escapes them.
        Write(Bug("Subject"), "Sword & shield");
        Write(Bug("Description"), "It fell through the floor.\nTwice = 100%");
        Bug("Attach a Screenshot").GetComponent<Toggle>()->SetOn(screenshot);
        Bug("Attach a Device Report").GetComponent<Toggle>()->SetOn(device);
        return *Bug("UIBugReportScreen").GetComponent<UIBugReportScreen>();
    }

    /// Runs frames until a message box shows, and gives its text.
    std::string AwaitMessage(GameObject& menus) {
        // Up to 600 frames with a pause of 2 ms each allow at least 1.2 seconds of real time. The
        // pause is needed because the reply comes over a socket, and bare frames could run out
        // before it arrives.
        for (int frame = 0; frame < 600; ++frame) {
            Tick();
            auto& box = *menus.FindDescendant("UIDialogBox")->GetComponent<UIDialogBox>();
            if (box.IsOpen()) {
                // Takes a copy of the text before the box is closed, so the result does not depend
                // on what the box does with its label afterwards.
                const std::string text(box.Owner().FindDescendant("Message")->GetComponent<Text>()->GetText());
                // Closing the box matters for tests that send more than once: otherwise the next
                // wait would find this message still open.
                box.Owner().FindDescendant("OK")->GetComponent<Button>()->Click();
                Tick();
                return text;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Returned instead of failing here, so the caller's comparison shows which message was
        // missing.
        return "(no message)";
    }

    // Returns copies in the order the server lists them, so at(1) is the second post to that path
    // and back() the latest.
    std::vector<LoopbackServer::Request> Posts(std::string_view path) const {
        std::vector<LoopbackServer::Request> found;
        for (const auto& request : m_server.Requests())
            if (request.path == path) found.push_back(request);
        return found;
    }

    int m_formStatus = 200;
    bool m_formGarbled = false;
    int m_uploadStatus = 200;
    std::string m_uploadReply{UPLOADED};
    // Declared after the reply members its handler reads, so it is built after them and destroyed
    // before them.
    LoopbackServer m_server;
    GameObject* m_console = nullptr;
    GameObject* m_front = nullptr;
};

TEST_F(ReportTest, ABugReportCarriesEveryFieldInOrderAndItsScreenshotGoesOnlyToTheImageHost) {
    Make();
    OpenBugReport(UIBugReportScreen::BUG_REPORT_ID, true, true).SendFeedback();
    EXPECT_EQ(AwaitMessage(*m_console), "Your bug report has been sent! Thank you.");

    const auto uploads = Posts("/upload");
    // An ASSERT, because the next lines index into the list and must not run when it is empty.
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].headers.at("authorization"), "Client-ID s3cret-id");
    EXPECT_EQ(uploads[0].Form(), (Fields{{"image", EncodeBase64(AsBytes(PICTURE))}, {"type", "base64"}}));

    const auto forms = Posts("/form");
    ASSERT_EQ(forms.size(), 1u);
    // The client ID belongs to the image host alone: it may appear neither in the headers nor in
    // the body of the form post.
    EXPECT_FALSE(forms[0].headers.contains("authorization"));
    EXPECT_THAT(forms[0].body, testing::Not(HasSubstr("s3cret-id")));
    const Fields form = forms[0].Form();
    ASSERT_EQ(form.size(), 6u);
    // For a bug the order is type, email, subject, content, device report, screenshot. The checks
    // below go by position, so a field that moves fails them.
    EXPECT_EQ(form[0], (std::pair<std::string, std::string>{"t", "Bug"}));
    EXPECT_EQ(form[1].second, "tester@velmorian.test");
    EXPECT_EQ(form[2].second, "Sword & shield");
    EXPECT_EQ(form[3].second, "It fell through the floor.\nTwice = 100%");
    EXPECT_EQ(form[4].first, "d");
    // Only the presence of a device report is checked, since its content depends on the machine.
    EXPECT_NE(form[4].second, "N/A");
    // Combines both values of the upload reply: the link as received, and a deletion address made
    // of the configured domain, "/delete/" and the deletehash.
    EXPECT_EQ(form[5], (std::pair<std::string, std::string>{
                           "p", "Link: https://pictures.test/abc.png\nDelete: pictures.test/delete/h4sh"}));

    // Sent, the form is cleared and the address remembered for both screens.
    EXPECT_EQ(TextOf(Bug("Subject")), "");
    EXPECT_EQ(Preferences::GetString("LastUsedFeedbackEmail"), "tester@velmorian.test");
    // The console stays locked and hidden until the screen goes.
    EXPECT_TRUE(DebugConsole::IsLocked());
    EXPECT_FALSE(Bug("Console Window").IsActiveSelf());
    // Leaving the screen is what unlocks the console and shows its window again; sending alone
    // does neither.
    m_console->FindDescendant("Menus")->GetComponent<MenuStateMachine>()->PopState();
    Tick();
    EXPECT_FALSE(DebugConsole::IsLocked());
    EXPECT_TRUE(Bug("Console Window").IsActiveSelf());
}

TEST_F(ReportTest, WithoutScreenshotOrDeviceReportTheirFieldsSayNotAvailable) {
    Make();
    OpenBugReport(UIBugReportScreen::BUG_REPORT_ID, false, false).SendFeedback();
    EXPECT_EQ(AwaitMessage(*m_console), "Your bug report has been sent! Thank you.");
    EXPECT_TRUE(Posts("/upload").empty());
    const Fields form = Posts("/form").at(0).Form();
    // Both fields are still posted when switched off, so the form gets all six entries with "N/A"
    // in the last two.
    EXPECT_EQ(form[4].second, "N/A");
    EXPECT_EQ(form[5].second, "N/A");
    // Both toggles come back on for the next report.
    EXPECT_TRUE(Bug("Attach a Screenshot").GetComponent<Toggle>()->IsOn());

    // An enhancement request never carries either, and leaves the toggles as they were.
    UIBugReportScreen& screen = OpenBugReport(UIBugReportScreen::ENHANCEMENT_ID, false, false);
    EXPECT_FALSE(Bug("Attach a Screenshot").GetComponent<Toggle>()->IsInteractable());
    screen.SendFeedback();
    EXPECT_EQ(AwaitMessage(*m_console), "Your feedback has been sent! Thank you.");
    // An enhancement request uses another order: screenshot and device report come before the
    // content, both as "N/A".
    EXPECT_EQ(Posts("/form").at(1).Form(), (Fields{{"t", "Enhancement"},
                                                   {"e", "tester@velmorian.test"},
                                                   {"s", "Sword & shield"},
                                                   {"p", "N/A"},
                                                   {"d", "N/A"},
                                                   {"c", "It fell through the floor.\nTwice = 100%"}}));
}

TEST_F(ReportTest, AMalformedUploadReplyOrAFailedUploadStillSendsTheReport) {
    Make();
    // The first reply is well-formed XML without a deletehash, the second is not XML, and the
    // third has a valid body under status 500. The last shows that the status counts before the
    // body. Only that case is expected to log an error.
    for (const auto& [status, reply] : std::vector<std::pair<int, std::string>>{
             {200, "<data><link>x</link></data>"}, {200, "not xml"}, {500, std::string(UPLOADED)}}) {
        m_uploadStatus = status;
        m_uploadReply = reply;
        if (status != 200) ExpectError("The screenshot could not be uploaded: the server answered with status 500");
        OpenBugReport(UIBugReportScreen::BUG_REPORT_ID, true, false).SendFeedback();
        EXPECT_EQ(AwaitMessage(*m_console), "Your bug report has been sent! Thank you.");
        // The screenshot is the last field of a bug report, so back() picks it out without an
        // index.
        EXPECT_EQ(Posts("/form").back().Form().back(), (std::pair<std::string, std::string>{"p", "N/A"}));
        // Leaves the screen after each round, so that the next OpenBugReport starts from a fresh
        // push.
        m_console->FindDescendant("Menus")->GetComponent<MenuStateMachine>()->PopState();
        Tick();
    }
    // The client id is a secret, even when the upload fails.
    EXPECT_FALSE(WasLogged("s3cret-id"));
}

TEST_F(ReportTest, ARefusedPostIsAFailureAndKeepsTheText) {
    m_formStatus = 403;
    Make();
    ExpectError("The bug report could not be sent: the server answered with status 403");
    OpenBugReport(UIBugReportScreen::BUG_REPORT_ID, false, true).SendFeedback();
    EXPECT_EQ(AwaitMessage(*m_console), "Your bug report could not be sent! Please try again.");
    EXPECT_EQ(TextOf(Bug("Subject")), "Sword & shield");
    // The address is remembered only after a successful post, so after a refusal the preference is
    // still empty.
    EXPECT_EQ(Preferences::GetString("LastUsedFeedbackEmail"), "");

    ExpectError("The feedback could not be sent: the server answered with status 403");
    m_front->GetComponent<MenuStateMachine>()->PushState("UIFeedbackMenu");
    Tick();
    Write(Front("From"), "player@velmorian.test");
    Write(Front("Feedback Subject"), "Music");
    Write(Front("Feedback"), "More drums.");
    m_front->FindDescendant("UIFeedbackMenu")->GetComponent<UIFeedbackMenu>()->SendFeedback();
    EXPECT_EQ(AwaitMessage(*m_front), "Your feedback could not be sent! Please try again.");
    EXPECT_EQ(TextOf(Front("Feedback")), "More drums.");
    // The server did receive the feedback before refusing it. This screen posts three fields, with
    // no type, device report or screenshot.
    EXPECT_EQ(Posts("/form").back().Form(),
              (Fields{{"e", "player@velmorian.test"}, {"s", "Music"}, {"c", "More drums."}}));
}

TEST_F(ReportTest, AnUnreachableServerIsTold) {
    // Kept for the whole test, so the address stays one that nobody answers on while the report is
    // sent.
    const ClosedPort closed;
    Make(closed.Address("/form"));
    // No status follows in the expected text, because no server answered.
    ExpectError("The bug report could not be sent");
    OpenBugReport(UIBugReportScreen::BUG_REPORT_ID, false, false).SendFeedback();
    EXPECT_EQ(AwaitMessage(*m_console), "Your bug report could not be sent! Please try again.");
    EXPECT_EQ(TextOf(Bug("Description")), "It fell through the floor.\nTwice = 100%");
}

TEST_F(ReportTest, AReplyThatIsNoReplyIsAFailureAndKeepsTheText) {
    m_formGarbled = true;
    Make();
    ExpectError("The enhancement request could not be sent");
    OpenBugReport(UIBugReportScreen::ENHANCEMENT_ID, false, false).SendFeedback();
    EXPECT_EQ(AwaitMessage(*m_console), "Your feedback could not be sent! Please try again.");
    EXPECT_EQ(TextOf(Bug("Subject")), "Sword & shield");
    // One post only: a reply that cannot be read must not make the screen send the report again.
    EXPECT_EQ(Posts("/form").size(), 1u);
}

TEST_F(ReportTest, FeedbackIsSentAndItsAddressServesBothScreens) {
    Make();
    OpenBugReport(UIBugReportScreen::BUG_REPORT_ID, false, false).SendFeedback();
    EXPECT_EQ(AwaitMessage(*m_console), "Your bug report has been sent! Thank you.");

    m_front->GetComponent<MenuStateMachine>()->PushState("UIFeedbackMenu");
    Tick();
    // The feedback screen starts with the address used in the bug report. Sending from here with
    // another address replaces it, as the last check shows.
    EXPECT_EQ(TextOf(Front("From")), "tester@velmorian.test");
    Write(Front("From"), "player@velmorian.test");
    Write(Front("Feedback Subject"), "Music");
    Write(Front("Feedback"), "More drums.");
    m_front->FindDescendant("UIFeedbackMenu")->GetComponent<UIFeedbackMenu>()->SendFeedback();
    EXPECT_EQ(AwaitMessage(*m_front), "Your feedback has been sent! Thank you.");
    EXPECT_EQ(Posts("/form").back().Form(),
              (Fields{{"e", "player@velmorian.test"}, {"s", "Music"}, {"c", "More drums."}}));
    EXPECT_EQ(TextOf(Front("Feedback Subject")), "");
    EXPECT_EQ(TextOf(Front("Feedback")), "");
    EXPECT_EQ(Preferences::GetString("LastUsedFeedbackEmail"), "player@velmorian.test");
}

TEST_F(ReportTest, TheFormsRefuseWhatIsIncompleteInOrder) {
    Make();
    UIBugReportScreen& screen = OpenBugReport(UIBugReportScreen::BUG_REPORT_ID, false, false);
    Write(Bug("Email"), "not an address");
    Write(Bug("Subject"), "");
    Write(Bug("Description"), "");
    // All three fields are wrong from the start, so the order of the messages is the order of the
    // checks.
    const std::pair<std::string_view, std::string_view> steps[] = {
        {"Email", "The email address you have entered is not valid!"},
        {"Subject", "Your bug report must contain a subject!"},
        {"Description", "Your bug report cannot be empty!"},
    };
    for (const auto& [field, message] : steps) {
        screen.SendFeedback();
        EXPECT_EQ(AwaitMessage(*m_console), message);
        // Mends only the field that was just refused, so the next send gets exactly one check
        // further. The loop ends without another send, which is why the server must have seen no
        // request.
        Write(Bug(field), field == "Email" ? "tester@velmorian.test" : "filled");
    }
    EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(ReportTest, AReportedErrorOfTwoLinesKeepsItsWordsApartInTheOneLineSubject) {
    Make();
    DebugConsole::Open();
    auto& screen = *Bug("UIBugReportScreen").GetComponent<UIBugReportScreen>();
    // The trace is empty, so the description ends in the blank line that would separate it. In the
    // subject the line break becomes a space, which keeps "broke." and "Try" apart.
    screen.SendErrorReport(LogMessage(LogLevel::Error, "", "It broke.\nTry again.", ""));
    Tick(3);
    EXPECT_EQ(TextOf(Bug("Subject")), "It broke. Try again.");
    EXPECT_EQ(TextOf(Bug("Description")), "It broke.\nTry again.\n\n");
}

}
