#include "engine/base/Log.h"

#include <vector>

#include "engine/base/Enum.h"
#include "engine/object/Object.h"

namespace Engine {

namespace {

std::vector<const LogHook*> g_hooks;

}

LogHook::LogHook(std::function<void(const LogEntry&)> listener) : m_listener(std::move(listener)) {
    g_hooks.push_back(this);
}

LogHook::~LogHook() {
    std::erase(g_hooks, this);
}

void Log::Write(LogType type, std::string text, const Object* context) {
    const LogEntry entry{type, std::move(text), context ? context->ToString() : ""};
    if (g_hooks.empty()) Print(entry);
    for (std::size_t i = 0; i < g_hooks.size(); ++i) (*g_hooks[i])(entry);
}

void Log::Print(const LogEntry& entry) {
    const std::string origin = entry.origin.empty() ? "" : fmt::format(" [{}]", entry.origin);
    fmt::print(stderr, "{}: {}{}\n", EnumName(entry.type), entry.text, origin);
}

}
