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

    EngineTest();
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

    Engine::Runtime& GetRuntime() { return *m_runtime; }

private:
    Engine::Object& LoadObject(std::string luaSource);

    Engine::TemporaryFolder m_dataFolder;
    std::vector<Engine::LogEntry> m_log;
    std::vector<std::string> m_expectedErrors;
    Engine::LogHook m_logHook;
    std::unique_ptr<Engine::Runtime> m_runtime;
    int m_sourceCount = 0;
};

/// The same with the game's classes registered.
class GameTest : public EngineTest {
protected:
    GameTest();
};
