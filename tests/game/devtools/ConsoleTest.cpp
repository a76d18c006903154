/*
 * Drives a spawned debug console the way a user would and reads back the rows its window shows.
 * The fixture spawns a save system and the console, puts commands into the command line field and
 * compares message texts, so most tests go Make, Clear, Type, then Shown or Last. Log levels, the
 * Lua command state, locking, row reuse, filters and the window's layout are covered. Some of that
 * state lives outside the console object, in preferences, save state and static switches, which is
 * why several tests destroy and rebuild the console or reset a switch by hand.
 */
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/devtools/console/ConsoleHandlers.h"
#include "game/devtools/console/DebugConsolePrefs.h"
#include "game/devtools/console/DebugConsoleUI.h"
#include "game/devtools/console/LuaCommandParser.h"
#include "game/devtools/reports/UIBugReportScreen.h"
#include "game/player/feedback/PlayerBreathController.h"
#include "game/world/saving/SaveKeys.h"
#include "game/world/saving/SaveSystem.h"
#include "support/EngineTest.h"
#include "support/Pointing.h"

using namespace Velmorian;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Whole rows are compared with this text, so its wording and line break must match the console's
// exactly. Syntax errors, bad arguments and commands that were cut short are expected to give the
// same answer as an unknown name.
std::string Unknown(std::string_view command) {
    return fmt::format("Unknown command '{}'.\nType 'help' to get a list of available commands.", command);
}

/// The game's own console, without a hero, at a debug level and with as many rows as a test wants.
class ConsoleTest : public Pointing<GameTest> {
protected:
    // The default of 200 rows keeps the list from recycling in the tests that do not ask for it;
    // the recycling test passes 3.
    void Make(std::string_view level = "High", int rows = 200) {
        Spawn(R"(return object "Saves" { SaveSystem {} })");
        m_console = &Spawn(fmt::format(R"(return instance "boot/console" {{
            DebugConsole {{ debugLevel = "{}" }}, DebugConsoleUI {{ maxLogMessages = {} }} }})",
                                       level, rows));
        // One frame passes before a test touches the console, so tests start after its components
        // have had their first update.
        Tick();
    }

    // Dereferences m_console unchecked, so it needs Make first and a console that has not been
    // destroyed since.
    DebugConsoleUI& Window() const { return *m_console->GetComponent<DebugConsoleUI>(); }

    // Calls RunCommand directly instead of sending key events, so a command runs whether or not
    // the window is open. The closing frame lets its output reach the rows before they are read.
    void Type(std::string_view command) {
        auto& field = *m_console->FindDescendant("Command Line")->GetComponent<ConsoleInputField>();
        field.SetText(command);
        Window().RunCommand();
        Tick();
    }

    /// The rows of the open window.
    std::vector<std::string> Shown() {
        // Reading the rows has a side effect: it opens a closed console, which also stops game
        // time.
        if (!DebugConsole::IsOpen()) DebugConsole::Open();
        std::vector<std::string> texts;
        // Rows that are gone, hidden by a filter or without a message are skipped, so the result
        // is what a user would see. The outer Message() gives the row's log message, the inner one
        // its text.
        for (const Ref<LogMessageEntry>& row : Window().Rows())
            if (row && row->Owner().IsActiveSelf() && row->Message()) texts.push_back(row->Message()->Message());
        return texts;
    }
    // With no rows it gives an empty string, so a missing message fails as a plain mismatch
    // instead of reading past the list.
    std::string Last() {
        const auto texts = Shown();
        return texts.empty() ? "" : texts.back();
    }
    // Takes away earlier rows, such as those logged at startup, so that a following ElementsAre
    // can name the full list.
    void Clear() {
        Window().ClearMessageLog();
        Tick();
    }
    // The name must exist below the console, because the result is dereferenced without a check.
    GameObject& Find(std::string_view name) const { return *m_console->FindDescendant(name); }

    // Points at the console from the latest Make. After DestroyNow(m_console) it dangles until
    // Make sets it again.
    GameObject* m_console = nullptr;
};

TEST_F(ConsoleTest, TheDebugLevelDecidesWhatReachesTheWindowButRefusalsAlwaysShow) {
    Make("Normal");
    Clear();
    Log::Info("plain");
    Log::Warning("odd");
    // The expected error is announced before the line that logs it; the other tests keep the same
    // order.
    ExpectError("broken");
    Log::Error("broken");
    // Neither the help text nor the output of print appears in the expected rows: at "Normal" they
    // are dropped like the plain info line. The refusal of nosuch.call() gets through.
    Type("help");
    Type("print('hi')");
    Type("nosuch.call()");
    EXPECT_THAT(Shown(), ElementsAre("odd", "broken", Unknown("nosuch.call()")));

    // A level that is dropped is never formatted, so a bad format costs nothing.
    DebugConsole::LogFormat(LogLevel::Debug, "{} {}", "", 1);
    // The empty string before the values is not a format argument. If it were, "{} of {}" would
    // begin with an empty text and could not read "2 of 3".
    DebugConsole::LogFormat(LogLevel::Warning, "{} of {}", "", 2, 3);
    EXPECT_EQ(Last(), "2 of 3");

    // Without a parser a command gets its own message, whatever the level.
    DestroyNow(m_console->GetComponent<LuaCommandParser>());
    // The call is well formed but has nothing to run it, so the answer differs from the "Unknown
    // command" text.
    Type("player.heal()");
    EXPECT_EQ(Last(), "Command processor is not set!");
}

TEST_F(ConsoleTest, CommandsRunInAStateThatKeepsItsGlobalsAndReachesNothingOutside) {
    Make();
    // Nothing has been typed yet, so there is no command to repeat. The call only has to pass
    // without harm, and Clear then removes whatever it logged.
    Type("repeat");
    Clear();
    // The built-in commands come first, then a blank line, then the Lua groups. Each entry gives
    // the signature with its parameter types, followed by the description.
    const std::string help = DebugConsole::CommandParser()->PrintHelp();
    EXPECT_THAT(help, StartsWith("\u2022 <color=#3255FFFF>help</color> - Prints a list of available commands.\n"
                                 "\u2022 <color=#3255FFFF>repeat</color> - Repeats the last command.\n\n"
                                 "\u2022 <color=#3255FFFF>camera.setViewDistance(float distance)</color> - Sets camera "
                                 "view distance.\n"));
    EXPECT_THAT(help, HasSubstr("\u2022 <color=#3255FFFF>player.addGold(int amount)</color> - Gives the player some "
                                "gold.\n"));
    // The groups are not in alphabetical order: "game." comes after "player.".
    EXPECT_LT(help.find("camera."), help.find("player."));
    EXPECT_LT(help.find("player."), help.find("game."));
    Type("help");
    // The whole list arrives as one message, so a single row equals the full help text.
    EXPECT_EQ(Last(), help);

    // Assigns a global in one command and reads it in the next, which works only if both share one
    // Lua state. The result prints as "10", not "10.0", so the integers stay integers.
    Type("x = 5");
    Type("print(x * 2)");
    EXPECT_EQ(Last(), "10");

    // The list mixes library calls the state must not offer, code that would not end by itself,
    // unbounded recursion, unbounded memory growth and a plain syntax error. The endless loops
    // have to be cut off, or Type would not return. The last entry has a trailing space, so it is
    // not taken for the built-in "help".
    for (const char* escape :
         {"io.open('/etc/passwd')", "os.execute('true')", "load('return 1')()", "require('os')", "debug.getinfo(1)",
          "string.dump(function() end)", "setmetatable({}, {})", "getmetatable('').__index.rep = nil", "pcall(error)",
          "coroutine.wrap(print)()", "while true do end", "local function f() return 1 + f() end f()",
          "local t = {} while true do t[#t + 1] = ('x'):rep(1000) end", "player.addGold(100", "help "}) {
        // The assertion is shared by the whole loop, so the trace is what names the command that
        // failed.
        SCOPED_TRACE(escape);
        Clear();
        Type(escape);
        EXPECT_THAT(Shown(), ElementsAre(Unknown(escape)));
    }
    // The game goes on, and so does the state.
    Tick(5);
    // x was set before the refused commands, so reading 5 shows that none of them, not even the
    // endless or memory-hungry ones, made the console replace its Lua state.
    Type("print(x)");
    EXPECT_EQ(Last(), "5");

    // A failed command stays the last one, and "repeat" is never stored.
    Clear();
    // If "repeat" were stored as the last command, the second one would find itself there instead
    // of nosuch(), and the third row would differ.
    Type("nosuch()");
    Type("repeat");
    Type("repeat");
    EXPECT_THAT(Shown(), ElementsAre(Unknown("nosuch()"), Unknown("nosuch()"), Unknown("nosuch()")));
}

TEST_F(ConsoleTest, CommandsCheckTheirArgumentsAndTheGameStateBeforeActing) {
    Make();
    // The switch is static and outlives the console, so the test sets a known value at the start
    // and puts it back after the command has turned it on.
    PlayerBreathController::SetInfiniteAir(false);
    Clear();
    // The arguments here are acceptable, even the largest 32-bit integer, so the refusal must come
    // from the state of the game: there is no hero and no playlist controller.
    const std::pair<const char*, const char*> refusals[] = {
        {"player.addGold(5)", "Player is not loaded!"},
        {"player.increaseLevel(2147483647)", "Player is not loaded!"},
        {"player.fastTravel('Level_Barrow', 'Start')", "Player is not loaded!"},
        {"player.equipSkill('mage', 1, 3)", "Player is not loaded!"},
        {"game.setMusicVolume(0.5)", "Can't find playlist controller"},
    };
    for (const auto& [command, message] : refusals) {
        Type(command);
        EXPECT_EQ(Last(), message) << command;
    }
    // The refused fast travel must not leave a spawn location behind, which means the player is
    // checked before anything is written.
    EXPECT_FALSE(SaveSystem::TempState()->Has(SaveKeys::DESIRED_SPAWN_LOCATION));

    Type("player.setInfiniteAir(true)");
    EXPECT_TRUE(PlayerBreathController::InfiniteAir());
    PlayerBreathController::SetInfiniteAir(false);

    // The fallback of -1 matches none of the expected values, so a key that was not written cannot
    // pass.
    const auto stored = [](std::string_view key) { return SaveSystem::GlobalState()->Get(key, -1.0f); };
    // Values are held between 150 and 800. Asking for 1000 stores 800; taking away -50 would give
    // 850 but leaves 800; taking away 700 would give 100 and stores 150.
    Type("camera.setViewDistance(1000)");
    EXPECT_EQ(stored(SaveKeys::VIEW_DISTANCE), 800.0f);
    Type("camera.decreaseViewDistance(-50)");
    EXPECT_EQ(stored(SaveKeys::VIEW_DISTANCE), 800.0f);
    Type("camera.decreaseViewDistance(700)");
    EXPECT_EQ(stored(SaveKeys::VIEW_DISTANCE), 150.0f);
    Type("game.setSFXVolume(2)");
    EXPECT_EQ(stored(SaveKeys::SFX_VOLUME), 1.0f);

    Clear();
    // Not a number, a string for a number and a missing argument are refused before the command
    // acts, so the view distance checked below is still 150.
    for (const char* wrong : {"camera.setViewDistance(0/0)", "camera.setViewDistance('far')", "game.setSFXVolume()"})
        Type(wrong);
    EXPECT_THAT(Shown(), ElementsAre(Unknown("camera.setViewDistance(0/0)"), Unknown("camera.setViewDistance('far')"),
                                     Unknown("game.setSFXVolume()")));
    EXPECT_EQ(stored(SaveKeys::VIEW_DISTANCE), 150.0f);
}

TEST_F(ConsoleTest, OpeningStopsTimeAndLockingHoldsTheConsoleWhereItIs) {
    Make();
    auto& input = *m_console->GetComponent<InputHandler>();
    input.Open();
    Tick();
    EXPECT_TRUE(DebugConsole::IsOpen());
    EXPECT_TRUE(Find("Console Window").IsActiveSelf());
    EXPECT_EQ(Time::Scale(), 0.0f);

    DebugConsole::Lock(false);
    // The key that toggles the console does nothing while it is locked. After Unlock the same tap
    // closes it, which shows that the lock was what held it.
    TapKey("`");
    EXPECT_TRUE(DebugConsole::IsOpen());
    DebugConsole::Unlock();
    TapKey("`");
    EXPECT_FALSE(DebugConsole::IsOpen());
    EXPECT_FALSE(Find("Console Window").IsActiveSelf());
    EXPECT_EQ(Time::Scale(), 1.0f);

    // A closed console is not locked, and opens as ever; three fingers at once toggle it.
    DebugConsole::Lock(true);
    EXPECT_FALSE(DebugConsole::IsLocked());
    // The three touches land at x = 100, 150 and 200 before a single frame runs, so the console
    // sees them together. Lifting them must not count as a second toggle.
    for (int finger = 0; finger < 3; ++finger) Down({100.0f + 50.0f * float(finger), 100.0f}, finger);
    Tick();
    EXPECT_TRUE(DebugConsole::IsOpen());
    for (int finger = 0; finger < 3; ++finger) Up({100.0f + 50.0f * float(finger), 100.0f}, finger);
    Tick();
    EXPECT_TRUE(DebugConsole::IsOpen());
}

TEST_F(ConsoleTest, AFullListReusesItsOldestRowAndTheSelectionKeepsItsMessage) {
    Make("High", 3);
    DebugConsole::Open();
    Clear();
    for (const char* text : {"one", "two", "three"})
        DebugConsole::Log(LogLevel::Warning, text, fmt::format("at {}", text));
    Tick();
    // The reference is to the row object, not to its message. It stays usable after recycling
    // because the row is reused and not destroyed.
    LogMessageEntry& oldest = *Window().Rows().front();
    oldest.OnPointerClick({});
    EXPECT_EQ(Find("Trace").GetComponent<Text>()->GetText(), "at one");
    EXPECT_TRUE(Find("Send Log").IsActiveSelf());

    // The list holds three, so a fourth message takes the row of "one", moves it to the back and
    // gives it the new text.
    DebugConsole::Log(LogLevel::Error, "four", "at four");
    Tick();
    EXPECT_EQ(Window().Rows().size(), 3u);
    EXPECT_EQ(Window().Rows().back(), &oldest);
    EXPECT_EQ(oldest.Message()->Message(), "four");
    // The row still counts as selected although it now holds "four", while the panel still shows
    // the trace of "one". The selected message is therefore kept apart from the row that displayed
    // it.
    EXPECT_TRUE(oldest.IsSelected());
    EXPECT_EQ(Find("Trace").GetComponent<Text>()->GetText(), "at one");
    // The stripes go on: each row differs from the one before it.
    std::vector<bool> stripes;
    // With two alternating stripes, "one", "two", "three" have A, B, A. The row of "one" must
    // change to B when it moves behind "three", giving A only to the middle row: B, A, B.
    for (const auto& row : Window().Rows()) stripes.push_back(row->UserAlternateBackground());
    EXPECT_NE(stripes[1], stripes[2]);
    EXPECT_NE(stripes[0], stripes[1]);

    // Filters count what they hide; the counts outlast recycled rows.
    auto& warnings = *Find("Warnings").GetComponent<MessageFilter>();
    auto& errors = *Find("Errors").GetComponent<MessageFilter>();
    warnings.SetIsOn(false);
    EXPECT_THAT(Shown(), ElementsAre("four"));
    // Three warnings are counted though only "two" and "three" still have rows: recycling a row
    // does not lower the count.
    EXPECT_EQ(warnings.MessageCount(), 3);
    EXPECT_EQ(errors.MessageCount(), 1);
    warnings.SetIsOn(true);
    EXPECT_THAT(Shown(), ElementsAre("two", "three", "four"));

    // Clearing destroys the selected row, but what it showed can still be reported.
    Window().ClearMessageLog();
    Tick();
    EXPECT_EQ(Window().SelectedMessage(), nullptr);
    EXPECT_EQ(errors.MessageCount(), 0);
    EXPECT_TRUE(Find("Send Log").IsActiveSelf());
    Find("Send Log").GetComponent<Button>()->Click();
    Tick(3);
    auto& report = *m_console->FindDescendant("UIBugReportScreen")->GetComponent<UIBugReportScreen>();
    EXPECT_TRUE(report.IsOpen());
    // The subject is the message alone. The description adds a blank line and the trace, both from
    // the selected message "one", whose row no longer exists.
    EXPECT_EQ(m_console->FindDescendant("Subject")->GetComponent<InputField>()->GetText(), "one");
    EXPECT_EQ(m_console->FindDescendant("Description")->GetComponent<InputField>()->GetText(), "one\n\nat one");
}

TEST_F(ConsoleTest, TheCountShowsItsLimitAndTheLayoutIsRememberedWithinItsBounds) {
    Make();
    auto& filter = *Find("Messages").GetComponent<MessageFilter>();
    // Looks the label up on each call, so it reads the current text and not an earlier one.
    const auto count = [&] { return Find("Messages").FindDescendant("Count")->GetComponent<Text>()->GetText(); };
    filter.SetMessageCount(999);
    EXPECT_EQ(count(), "999");
    filter.SetMessageCount(1000);
    EXPECT_EQ(count(), "999+");

    DebugConsole::Open();
    Tick();
    const Vec2 grip = CenterOf(Find("Grip"));
    // A pull of 600 goes far past the limit, so the height must stop at 240. The opposite pull at
    // the end of the test stops at 50.
    Drag(grip, grip + Vec2(0, 600));
    Tick();
    EXPECT_EQ(Window().StackTraceHeight(), 240.0f);
    Find("Errors").GetComponent<Button>()->Click();
    // The fallbacks, 0 here and 1 for the filter, differ from the expected values, so both checks
    // prove that something was stored.
    EXPECT_EQ(DebugConsolePrefs::GetFloat("StackTraceHeight", 0), 240.0f);
    EXPECT_EQ(DebugConsolePrefs::GetInt("Filter_2", 1), 0);

    // Only the preferences survive from here, so the height and the filter the new console shows
    // must have been read from them.
    DestroyNow(m_console);
    Make();
    EXPECT_EQ(Window().StackTraceHeight(), 240.0f);
    EXPECT_FALSE(Find("Errors").GetComponent<MessageFilter>()->IsOn());
    DebugConsole::Open();
    Tick();
    // The grip is located again because its place depends on the restored height.
    const Vec2 moved = CenterOf(Find("Grip"));
    Drag(moved, moved - Vec2(0, 600));
    EXPECT_EQ(Window().StackTraceHeight(), 50.0f);
}

TEST_F(ConsoleTest, TheWindowFollowsItsTitleButNeverLeavesTheScreen) {
    Make();
    DebugConsole::Open();
    Tick();
    // Both lambdas look the window up through m_console when called, so they also work on the
    // console built later in this test.
    const auto window = [&] { return Find("Console Window").GetComponent<RectTransform>()->ScreenRect(); };
    const auto inView = [&] {
        const Rect shown = window();
        const Vec2 screen(Screen::Size());
        // Half a pixel of slack on each side keeps rounding in the layout from failing the check.
        return shown.min.x >= -0.5f && shown.max.y <= screen.y + 0.5f && shown.max.x <= screen.x + 0.5f &&
               shown.min.y >= -0.5f;
    };
    const Rect before = window();
    const Vec2 title = CenterOf(Find("Title"));
    Drag(title, title + Vec2(5, -100));
    Tick();
    EXPECT_NEAR(window().min.x, before.min.x + 5, 0.5f);
    EXPECT_NEAR(window().min.y, before.min.y - 100, 0.5f);

    // Thrown far off, it stops at the edges, and so does a place remembered from a larger screen.
    const Vec2 moved = CenterOf(Find("Title"));
    Drag(moved, moved + Vec2(-5000, 5000));
    Tick();
    EXPECT_TRUE(inView());
    DestroyNow(m_console);
    // Written after the old console is gone and before the new one is built, so the new window
    // starts from exactly this place.
    DebugConsolePrefs::SetVector2("WindowPosition", {6000, -6000});
    Make();
    DebugConsole::Open();
    Tick();
    EXPECT_TRUE(inView());
}

TEST_F(ConsoleTest, ASecondConsoleIsTurnedAwayWithoutTakingTheFirstOnesParserOrPauseHandler) {
    Make();
    ExpectError("You can't have more than one Debug Console in the game!");
    // Spawned without Make, so m_console still means the first console and the checks below are
    // made on that one.
    Spawn(R"(return instance "boot/console" {})");
    Tick(2);
    Clear();
    Type("print('still here')");
    EXPECT_EQ(Last(), "still here");
    DebugConsole::Open();
    // Time still stops and resumes with the first console, so the rejected one did not take the
    // pause handling with it.
    EXPECT_EQ(Time::Scale(), 0.0f);
    DebugConsole::Close();
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(ConsoleTest, StoredArraysOfTheWrongLengthOrUnreadableBytesReadAsTheDefault) {
    // These components are exact in binary, so they can be compared for equality after a round
    // trip through storage.
    const Color tint{0.25f, 0.5f, 0.75f, 1.0f};
    DebugConsolePrefs::SetColor("Tint", tint);
    EXPECT_EQ(DebugConsolePrefs::GetColor("Tint").g, 0.5f);
    EXPECT_TRUE(Preferences::HasKey("DebugConsole_0.1_Tint"));

    // Puts three floats under the key that held a colour of four. Reading them as a colour would
    // give g = 2, so g = 1 shows that the default white is returned. The vector itself reads back
    // whole.
    DebugConsolePrefs::SetVector3("Tint", {1, 2, 3});
    EXPECT_EQ(DebugConsolePrefs::GetColor("Tint").r, 1.0f);
    EXPECT_EQ(DebugConsolePrefs::GetColor("Tint").g, 1.0f);
    EXPECT_EQ(DebugConsolePrefs::GetVector3("Tint").z, 3.0f);

    // StoredKey gives the key that GetVector2 will look up, so the broken text really reaches the
    // decoder before the default {4, 5} is returned.
    Preferences::SetString(DebugConsolePrefs::StoredKey("Spot"), "not base64!");
    EXPECT_EQ(DebugConsolePrefs::GetVector2("Spot", {4, 5}).y, 5.0f);
    Preferences::SetString("Odd", EncodeBase64(Bytes{1, 2, 3, 4, 5}));
    EXPECT_TRUE(DebugConsolePrefs::GetFloatArray("Odd").empty());
    DebugConsolePrefs::SetFloatArray("Raw", {1.5f, -2.0f});
    EXPECT_THAT(DebugConsolePrefs::GetFloatArray("Raw"), ElementsAre(1.5f, -2.0f));
    // The default quaternion has w = 1, as the identity rotation does.
    EXPECT_EQ(DebugConsolePrefs::GetQuaternion("Missing").w, 1.0f);
}

}
