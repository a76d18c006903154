/*
 * Turns each message into an entry, adds a stack trace from Error upwards, and gives it to the
 * terminal and the living hooks. A hook enters itself in g_hooks on construction and leaves on
 * destruction; one that replaces the terminal keeps Write from printing.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include <cxxabi.h>
#include <execinfo.h>

#include "engine/base/Enum.h"
#include "engine/object/Object.h"

namespace Engine {

namespace {

std::vector<const LogHook*> g_hooks;

}

LogHook::LogHook(std::function<void(const LogEntry&)> listener, Terminal terminal)
    : m_listener(std::move(listener)), m_terminal(terminal) {
    g_hooks.push_back(this);
}

LogHook::~LogHook() {
    std::erase(g_hooks, this);
}

std::string Log::StackTrace(int skip) {
    constexpr int MOST = 48;
    void* calls[MOST];
    const int count = backtrace(calls, MOST);
    // backtrace_symbols allocates one block for the array and its strings, so a single free
    // releases it all.
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(calls, count), &std::free);
    if (!symbols) return {};

    std::string trace;
    // Call 0 is StackTrace itself. Write passes a skip of 1, so its traces begin at call 2.
    for (int i = 1 + skip; i < count; ++i) {
        // A line reads "file(mangled+offset) [address]"; the name is shown readable where there is one.
        std::string line = symbols.get()[i];
        const std::size_t open = line.find('('), plus = line.find('+', open);
        // A call without a name, as in app(+0x1a), keeps its raw line.
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            int status = 0;
            const std::string mangled = line.substr(open + 1, plus - open - 1);
            const std::unique_ptr<char, decltype(&std::free)> plain(
                abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
            if (status == 0 && plain) line = plain.get();
        }
        trace += line;
        trace += '\n';
    }
    return trace;
}

void Log::Write(LogType type, std::string text, const Object* context) {
    LogEntry entry{type, std::move(text), context ? context->ToString() : ""};
    if (entry.IsError()) entry.stackTrace = StackTrace(1);
    if (std::ranges::none_of(g_hooks, &LogHook::ReplacesTerminal)) Print(entry);
    // An index stays valid when a listener adds a hook and the vector reallocates; the new hook
    // then gets this entry too.
    for (std::size_t i = 0; i < g_hooks.size(); ++i) (*g_hooks[i])(entry);
}

void Log::Print(const LogEntry& entry) {
    const std::string origin = entry.origin.empty() ? "" : fmt::format(" [{}]", entry.origin);
    fmt::print(stderr, "{}: {}{}\n", EnumName(entry.type), entry.text, origin);
}

}
