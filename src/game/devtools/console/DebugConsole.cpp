/*
 * Runs the single developer console: it collects log entries, passes them to the window, and
 * routes typed commands to a parser. Engine log entries arrive through the hook and Capture,
 * direct messages through Log, and both end in Add once the debug level lets them pass. Open,
 * Close, Lock and Unlock guard the state flags and do nothing if the step does not fit the present
 * state. OnCreate has to claim the instance first, since the static methods work through it.
 */
#include "game/devtools/console/DebugConsole.h"

#include <ctime>

#include "game/devtools/console/DebugConsoleUI.h"

namespace Velmorian {

namespace {

// Limits the queue of messages that wait while another is being added; with 64 waiting, further
// ones are dropped.
constexpr std::size_t MOST_PENDING = 64;

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills a local structure, whereas plain localtime returns a shared one that another call may
    // overwrite.
    localtime_r(&now, &local);
    return local;
}

}

std::string LogMessage::GetTimeString() {
    const std::tm now = LocalNow();
    return fmt::format("{:02}:{:02}:{:02}", now.tm_hour, now.tm_min, now.tm_sec);
}

void DebugConsole::Describe(Type<DebugConsole>& type) {
    type.Field("consoleWindow", &DebugConsole::m_consoleWindow);
    type.Field("debugLevel", &DebugConsole::m_debugLevel);
    type.Field("dontDestroyOnLoad", &DebugConsole::m_dontDestroyOnLoad);
    type.CreationOrder(-900);
}

LogLevel DebugConsole::LevelOf(LogType type) {
    switch (type) {
    case LogType::Error:
    case LogType::Assertion:
    case LogType::Exception: return LogLevel::Error;
    case LogType::Warning: return LogLevel::Warning;
    case LogType::Info: return LogLevel::Debug;
    }
    // Reached only by a value outside the named types, which then counts as Debug.
    return LogLevel::Debug;
}

void DebugConsole::OnCreate() {
    if (Exists() && !IsInstance()) {
        Log::Error("You can't have more than one Debug Console in the game!");
        Destroy(Owner());
        return;
    }
    ClaimInstance();
    m_isLocked = m_isOpen = false;
    if (m_consoleWindow) m_consoleWindow->CommandReceived.Add(this, &DebugConsole::HandleCommandReceived);
    m_logHook.emplace([this](const LogEntry& entry) { Capture(entry); }, LogHook::Terminal::Keep);
    if (m_dontDestroyOnLoad) Owner().KeepAcrossScenes();
}

void DebugConsole::OnDestroy() {
    // A surplus console destroyed by OnCreate comes through here too. It must leave the events
    // alone, because they are static and belong to the live console.
    if (!IsInstance()) return;
    Opened.Clear();
    Closed.Clear();
    m_logHook.reset();
}

ICommandParser* DebugConsole::CommandParser() {
    // The owner is tested, not the parser pointer, because a plain pointer cannot tell that its
    // object is gone. Once the owner has been destroyed the result is null. PauseHandler() works
    // the same way.
    return Exists() && Instance()->m_parserOwner ? Instance()->m_commandParser : nullptr;
}

void DebugConsole::SetCommandParser(Component& owner, ICommandParser* parser) {
    if (!Exists()) return;
    Instance()->m_parserOwner = parser ? &owner : nullptr;
    Instance()->m_commandParser = parser;
}

IPauseHandler* DebugConsole::PauseHandler() {
    return Exists() && Instance()->m_pauseHandlerOwner ? Instance()->m_pauseHandler : nullptr;
}

void DebugConsole::SetPauseHandler(Component& owner, IPauseHandler* handler) {
    if (!Exists()) return;
    Instance()->m_pauseHandlerOwner = handler ? &owner : nullptr;
    Instance()->m_pauseHandler = handler;
}

void DebugConsole::Capture(const LogEntry& entry) {
    const LogLevel level = LevelOf(entry.type);
    // Level and debug level must add up to 2 or more: at Normal (1) a Warning (1) is kept and a
    // Debug entry (0) is not.
    if (!Keeps(m_debugLevel, level)) return;
    Add(LogMessage(level, LogMessage::GetTimeString(), entry.text, entry.stackTrace));
}

void DebugConsole::Add(LogMessage message) {
    // Reached when the window itself logs something while taking a message. The new message waits,
    // and the outer call delivers it in order after the current one.
    if (m_isAdding) {
        if (m_pending.size() < MOST_PENDING) m_pending.push_back(std::move(message));
        return;
    }
    m_isAdding = true;
    if (m_consoleWindow) m_consoleWindow->AddMessage(message);
    while (!m_pending.empty()) {
        const LogMessage next = std::move(m_pending.front());
        m_pending.pop_front();
        if (m_consoleWindow) m_consoleWindow->AddMessage(next);
    }
    m_isAdding = false;
}

void DebugConsole::Log(LogLevel level, std::string message, std::string stackTrace) {
    if (!Exists() || !Keeps(Instance()->m_debugLevel, level)) return;
    Instance()->Add(LogMessage(level, LogMessage::GetTimeString(), std::move(message), std::move(stackTrace)));
}

// A format that does not match its arguments is shown as it stands, so a faulty log text cannot
// throw into the code that logs.
std::string DebugConsole::FormatOrKeep(std::string_view format, fmt::format_args args) {
    try {
        return fmt::vformat(format, args);
    } catch (const fmt::format_error&) {
        return std::string(format);
    }
}

void DebugConsole::HandleCommandReceived(const std::string& command) {
    ICommandParser* parser = CommandParser();
    if (!parser) {
        // Shown at every debug level.
        Add(LogMessage(LogLevel::Error, LogMessage::GetTimeString(), "Command processor is not set!"));
    } else if (command == "help") {
        // Help is logged as Debug, which only DebugLevel::High lets through. "help" and "repeat"
        // must match exactly; other non-empty text goes to the parser.
        Log(LogLevel::Debug, parser->PrintHelp());
    } else if (command == "repeat") {
        parser->RepeatLastCommand();
    } else if (!command.empty()) {
        parser->Run(command);
    }
}

void DebugConsole::Open() {
    if (!Exists() || IsLocked() || IsOpen()) return;
    DebugConsole& console = *Instance();
    if (console.m_consoleWindow) console.m_consoleWindow->Open();
    // The flag is set before the event and the pause handler run, so both already find the console
    // open. Close keeps the same order with the flag cleared.
    console.m_isOpen = true;
    Opened();
    if (IPauseHandler* handler = PauseHandler()) handler->OnDebugConsolePause();
}

void DebugConsole::Close() {
    if (!Exists() || IsLocked() || !IsOpen()) return;
    DebugConsole& console = *Instance();
    if (console.m_consoleWindow) console.m_consoleWindow->Close();
    console.m_isOpen = false;
    Closed();
    if (IPauseHandler* handler = PauseHandler()) handler->OnDebugConsoleUnpause();
}

// Needs an open console. The console still counts as open while locked, and because Close refuses
// a locked one, Unlock has to come first.
void DebugConsole::Lock(bool hide) {
    if (!IsOpen() || IsLocked()) return;
    DebugConsole& console = *Instance();
    if (console.m_consoleWindow) console.m_consoleWindow->Lock(hide);
    console.m_isLocked = true;
}

void DebugConsole::Unlock() {
    if (!IsOpen() || !IsLocked()) return;
    DebugConsole& console = *Instance();
    if (console.m_consoleWindow) console.m_consoleWindow->Unlock();
    console.m_isLocked = false;
}

}
