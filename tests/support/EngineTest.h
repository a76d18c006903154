#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/object/Runtime.h"
#include "engine/object/Scenes.h"
#include "engine/platform/Folders.h"

/// A running engine with all services, the real content, an empty scene and a data folder of its own.
/// A logged error that no ExpectError announced fails the test.
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    enum class Start { Cold, Warm };

    explicit EngineTest(Start start = Start::Cold);
    ~EngineTest() override;

    void Tick(int frames = 1, float seconds = FRAME);
    void RunFor(float seconds, float frameSeconds = FRAME);

    /// Loads the Lua source as a content file, and gives its template or asset.
    template <class T = Engine::GameObject>
    T& Load(std::string luaSource) {
        return dynamic_cast<T&>(LoadObject(std::move(luaSource)));
    }
    /// Instantiates `return object "Name" { ... }`.
    Engine::GameObject& Spawn(std::string luaSource);

    /// An error that contains the text must be logged before the test ends.
    void ExpectError(std::string text);
    /// Whether an entry of any kind has contained the text.
    bool WasLogged(std::string_view text) const;

    Engine::Runtime& GetRuntime();

private:
    struct Host;
    class Shelf;

    Engine::Object& LoadObject(std::string luaSource);

    Start m_start;
    std::vector<Engine::LogEntry> m_log;
    std::vector<std::string> m_expectedErrors;
    Engine::LogHook m_logHook;
    std::unique_ptr<Host> m_host;
};

/// The same with the game's classes registered.
class GameTest : public EngineTest {
protected:
    explicit GameTest(Start start = Start::Cold);
};

/// For tests with the hero in them, whose clips take far longer to load than such a test takes to run.
///
/// It inherits the engine of the test before, if that was warm too. Objects, input, dialogue and the random generator
/// start afresh. The clock runs on, and the data folder and loaded assets stay: change no asset, and give each path of
/// Assets::AddSource one source only.
class WarmGameTest : public GameTest {
protected:
    WarmGameTest() : GameTest(Start::Warm) {}
};
