#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Engine {

class Object;

enum class LogType { Info, Warning, Error, Exception, Assertion };

struct LogEntry {
    LogType type = LogType::Info;
    std::string text;
    std::string origin;      ///< The object that the entry is about, as text; may be empty.
    std::string stackTrace;  ///< Where errors, exceptions and assertions were logged, one call a line; else empty.

    bool IsError() const { return type >= LogType::Error; }
};

/// Receives every log entry for as long as it lives. While any hook that replaces the terminal lives, nothing goes
/// there.
class LogHook {
public:
    enum class Terminal { Replace, Keep };

    explicit LogHook(std::function<void(const LogEntry&)> listener, Terminal terminal = Terminal::Replace);
    ~LogHook();
    LogHook(const LogHook&) = delete;
    LogHook& operator=(const LogHook&) = delete;

    void operator()(const LogEntry& entry) const { m_listener(entry); }

    bool ReplacesTerminal() const { return m_terminal == Terminal::Replace; }

private:
    std::function<void(const LogEntry&)> m_listener;
    Terminal m_terminal;
};

namespace Log {

void Write(LogType type, std::string text, const Object* context = nullptr);
/// The calls that led here, innermost first, without this one and the `skip` below it.
std::string StackTrace(int skip = 0);
/// Writes the entry to the terminal, past the hooks.
void Print(const LogEntry& entry);

/// One severity of the log: `Log::Error("No item {}", id)`, or `Log::Error(this, ...)` to name the object concerned.
struct Channel {
    LogType type;

    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) const {
        Write(type, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    void operator()(const Object* context, fmt::format_string<Args...> format, Args&&... args) const {
        Write(type, fmt::vformat(format, fmt::make_format_args(args...)), context);
    }
};

inline constexpr Channel Info{LogType::Info};
inline constexpr Channel Warning{LogType::Warning};
inline constexpr Channel Error{LogType::Error};

}

}
