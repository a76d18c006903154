/*
 * Starts an engine for each test, or takes over the one a warm test left, and judges the log when
 * the test ends. The log hook is in place before the engine is made and stays until after it is
 * cleared or ended, so errors from start and shutdown count too. A warm engine travels from the
 * fixture to the shelf and on to the next warm fixture; a cold test throws it away.
 */
#include "support/EngineTest.h"

#include "engine/Services.h"
#include "engine/dialogue/Dialogue.h"
#include "engine/input/InputSystem.h"
#include "engine/object/SceneSet.h"
#include "game/Game.h"

using namespace Engine;

namespace {

bool Mentions(const LogEntry& entry, std::string_view text) {
    return entry.text.find(text) != std::string::npos;
}

}

struct EngineTest::Host {
    Host() { InstallServices(runtime); }

    // The seed comes last, so that random numbers drawn during the tick do not change the sequence
    // the next test sees.
    void Clear() {
        SceneSet::Get().DestroyEverything();
        InputSystem::Get().devices = {};
        Time::SetScale(1.0f);
        runtime.Tick(FRAME);
        Dialogue::ResetToDefaults();
        Random::Seed(Runtime::Options().seed);
    }

    // Declared before the runtime, which is given its path: the folder is thus made first and
    // removed last.
    TemporaryFolder dataFolder;
    Runtime runtime{{ProjectFolder() + "/content", dataFolder.Path()}};
    // Not reset by Clear(), because loaded assets outlive a warm test and a path must not be used
    // twice.
    int sourceCount = 0;
};

/// Holds the engine between two warm tests, and ends it before the program does.
class EngineTest::Shelf final : public testing::Environment {
public:
    static inline std::unique_ptr<Host> s_host;

private:
    void TearDown() override { s_host.reset(); }

    static const Environment* const s_registered;
};

// Registers the shelf during static initialisation; GoogleTest takes ownership of it.
const testing::Environment* const EngineTest::Shelf::s_registered = testing::AddGlobalTestEnvironment(new Shelf);

EngineTest::EngineTest(Start start)
    : m_start(start), m_logHook([this](const LogEntry& entry) { m_log.push_back(entry); }) {
    // Ends the shelved engine before another is made, so that two never run side by side.
    if (start == Start::Cold) Shelf::s_host.reset();
    m_host = Shelf::s_host ? std::move(Shelf::s_host) : std::make_unique<Host>();
}

EngineTest::~EngineTest() {
    if (m_start == Start::Warm) {
        m_host->Clear();
        Shelf::s_host = std::move(m_host);
    }
    // Ends a cold engine before the log is read. For a warm one the pointer is already empty and
    // nothing happens.
    m_host.reset();
    for (const std::string& expected : m_expectedErrors)
        if (!WasLogged(expected)) ADD_FAILURE() << "Never logged: " << expected;
    for (const LogEntry& entry : m_log) {
        const bool expected = std::ranges::any_of(m_expectedErrors, [&](auto& text) { return Mentions(entry, text); });
        if (entry.IsError() && !expected) ADD_FAILURE() << "Logged: " << entry.text << ' ' << entry.origin;
    }
}

Runtime& EngineTest::GetRuntime() {
    return m_host->runtime;
}

void EngineTest::Tick(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) GetRuntime().Tick(seconds);
}

void EngineTest::RunFor(float seconds, float frameSeconds) {
    // Rounds, because a quotient such as 59.99 would lose a frame if it were cut off.
    Tick(static_cast<int>(std::lround(seconds / frameSeconds)), frameSeconds);
}

Object& EngineTest::LoadObject(std::string luaSource) {
    const std::string path = fmt::format("test/source_{}", ++m_host->sourceCount);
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

GameTest::GameTest(Start start) : EngineTest(start) {
    Velmorian::RegisterGame();
}
