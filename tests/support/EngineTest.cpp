#include "support/EngineTest.h"

#include "engine/Services.h"
#include "game/Game.h"

using namespace Engine;

namespace {

bool Mentions(const LogEntry& entry, std::string_view text) {
    return entry.text.find(text) != std::string::npos;
}

}

EngineTest::EngineTest()
    : m_logHook([this](const LogEntry& entry) { m_log.push_back(entry); }),
      m_runtime(std::make_unique<Runtime>(RuntimeOptions{ProjectFolder() + "/content", m_dataFolder.Path()})) {
    InstallServices(*m_runtime);
}

EngineTest::~EngineTest() {
    m_runtime.reset();
    for (const std::string& expected : m_expectedErrors)
        if (!WasLogged(expected)) ADD_FAILURE() << "Never logged: " << expected;
    for (const LogEntry& entry : m_log) {
        const bool expected = std::ranges::any_of(m_expectedErrors, [&](auto& text) { return Mentions(entry, text); });
        if (entry.IsError() && !expected) ADD_FAILURE() << "Logged: " << entry.text << ' ' << entry.origin;
    }
}

void EngineTest::Tick(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) m_runtime->Tick(seconds);
}

void EngineTest::RunFor(float seconds, float frameSeconds) {
    Tick(static_cast<int>(std::lround(seconds / frameSeconds)), frameSeconds);
}

Object& EngineTest::LoadObject(std::string luaSource) {
    const std::string path = fmt::format("test/source_{}", ++m_sourceCount);
    Assets::AddSource(path, std::move(luaSource));
    return *Assets::LoadObject(path);
}

GameObject& EngineTest::Spawn(std::string luaSource) {
    return Instantiate(Load(std::move(luaSource)));
}

void EngineTest::ExpectError(std::string text) {
    m_expectedErrors.push_back(std::move(text));
}

bool EngineTest::WasLogged(std::string_view text) const {
    return std::ranges::any_of(m_log, [&](const LogEntry& entry) { return Mentions(entry, text); });
}

GameTest::GameTest() {
    Velmorian::RegisterGame();
}
