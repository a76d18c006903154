#pragma once

#include <deque>
#include <optional>

#include "game/Common.h"

namespace Velmorian {

class DebugConsoleUI;

enum class LogLevel { Debug, Warning, Error };

/// Which levels reach the window: Low keeps errors, Normal warnings too, High everything.
enum class DebugLevel { Low, Normal, High };

/// One captured entry of the log. It never changes after it is made.
class LogMessage {
public:
    LogMessage(LogLevel level, std::string message) : LogMessage(level, {}, std::move(message), {}) {}
    LogMessage(LogLevel level, std::string time, std::string message)
        : LogMessage(level, std::move(time), std::move(message), {}) {}
    LogMessage(LogLevel level, std::string time, std::string message, std::string stackTrace)
        : m_logLevel(level), m_time(std::move(time)), m_message(std::move(message)),
          m_stackTrace(std::move(stackTrace)) {}

    LogLevel Level() const { return m_logLevel; }
    const std::string& Time() const { return m_time; }
    const std::string& Message() const { return m_message; }
    const std::string& StackTrace() const { return m_stackTrace; }

    /// The device's local time of day as "HH:mm:ss".
    static std::string GetTimeString();

private:
    LogLevel m_logLevel;
    std::string m_time;
    std::string m_message;
    std::string m_stackTrace;
};

class ICommandParser {
public:
    virtual ~ICommandParser() = default;
    virtual void Run(const std::string& command) = 0;
    virtual void RepeatLastCommand() = 0;
    virtual std::string PrintHelp() const = 0;
};

class IPauseHandler {
public:
    virtual ~IPauseHandler() = default;
    virtual void OnDebugConsolePause() = 0;
    virtual void OnDebugConsoleUnpause() = 0;
};

/// The developer console: it captures the log into its window and hands typed commands to its parser. One per run;
/// every static operation does nothing without it. Closed, open, or open and locked: a locked console takes no input
/// and can be neither closed nor opened until it is unlocked.
class DebugConsole final : public Component, public Singleton<DebugConsole> {
public:
    static constexpr std::string_view VERSION = "0.1";

    static void Describe(Type<DebugConsole>& type);

    static inline Event<> Opened;
    static inline Event<> Closed;

    static bool IsOpen() { return Exists() && Instance()->m_isOpen; }
    static bool IsLocked() { return Exists() && Instance()->m_isLocked; }

    /// The parser and the pause handler register themselves; they count while their component lives.
    static ICommandParser* CommandParser();
    static void SetCommandParser(Component& owner, ICommandParser* parser);
    static IPauseHandler* PauseHandler();
    static void SetPauseHandler(Component& owner, IPauseHandler* handler);

    static void Open();
    static void Close();
    /// An open console stops taking input, and with `hide` is hidden too.
    static void Lock(bool hide);
    static void Unlock();

    /// To the window only, if the debug level keeps the level.
    static void Log(LogLevel level, std::string message, std::string stackTrace = {});
    /// The same, with the text formatted only when the level is kept.
    template <class... Args>
    static void LogFormat(LogLevel level, std::string_view format, std::string stackTrace, const Args&... args) {
        if (!Exists() || !Keeps(Instance()->m_debugLevel, level)) return;
        Instance()->Add(LogMessage(level, LogMessage::GetTimeString(),
                                   FormatOrKeep(format, fmt::make_format_args(args...)), std::move(stackTrace)));
    }

    static bool Keeps(DebugLevel debugLevel, LogLevel level) { return static_cast<int>(level) + int(debugLevel) >= 2; }
    static LogLevel LevelOf(LogType type);

    DebugConsoleUI* Window() const { return m_consoleWindow; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Capture(const LogEntry& entry);
    /// Messages logged while one is being added follow it, instead of entering the window inside the first.
    void Add(LogMessage message);
    void HandleCommandReceived(const std::string& command);
    static std::string FormatOrKeep(std::string_view format, fmt::format_args args);

    Ref<DebugConsoleUI> m_consoleWindow;
    DebugLevel m_debugLevel = DebugLevel::Normal;
    bool m_dontDestroyOnLoad = false;

    bool m_isOpen = false;
    bool m_isLocked = false;
    Ref<Component> m_parserOwner;
    ICommandParser* m_commandParser = nullptr;
    Ref<Component> m_pauseHandlerOwner;
    IPauseHandler* m_pauseHandler = nullptr;
    std::optional<LogHook> m_logHook;
    bool m_isAdding = false;
    std::deque<LogMessage> m_pending;
};

}
