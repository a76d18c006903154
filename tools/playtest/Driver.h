#pragma once

#include <string>
#include <vector>

#include "engine/content/Script.h"
#include "engine/object/Runtime.h"
#include "game/Common.h"

namespace Velmorian {

struct DriverOptions {
    std::string script;
    std::string stage;  ///< The global STAGE of a script that run_again() started.
    std::string dataFolder;
    std::string cloudFolder;  ///< The account of the games service; empty: beside the saves.
    int seed = 1;
    int framesPerSecond = 60;
    IVec2 size{1280, 720};
    bool touch = false;
    bool verbose = false;  ///< Print the log's information too.
};

/// Runs the real game without a window, at a fixed step and as fast as it can, under a Lua script.
class Driver {
public:
    explicit Driver(DriverOptions options);

    /// Makes a function available to scripts. It gets its arguments as a list, and fails the script by throwing.
    void Bind(const char* name, Script::Function function) { m_script.Bind(name, std::move(function)); }
    /// The same for a function that gives nothing.
    void BindAction(const char* name, std::function<void(const Data& arguments)> action);

    /// Throws once the game has quit, or has logged a flood of errors.
    void RunFrames(int count = 1);
    /// Unscaled; at least one frame.
    void RunFor(float seconds);
    /// Throws, saying what was waited for, when the time runs out.
    void RunUntil(const std::function<bool()>& condition, float seconds, std::string_view what);

    const DriverOptions& Options() const { return m_options; }
    Runtime& GetRuntime() { return *m_runtime; }

    /// The simulation's figures since the last call.
    Data::Fields TakeFrameStats();
    /// Keeps drawing that happens within a frame, as for a save's picture, out of the simulation's figures.
    void RunAsDrawing(const std::function<void()>& draw);
    void ExpectError(std::string text) { m_expectedErrors.push_back(std::move(text)); }
    const std::vector<std::string>& Warnings() const { return m_warnings; }

    /// Runs the script from the game's first scene and shuts the game down. True when all went well.
    bool Run();

private:
    struct Meters {
        double milliseconds = 0.0;
        std::size_t allocations = 0;
    };

    void HandleLog(const LogEntry& entry);
    void RunScriptFile(const std::string& path);

    DriverOptions m_options;
    std::vector<std::string> m_expectedErrors;
    std::vector<std::string> m_warnings;
    int m_errorCount = 0;
    LogHook m_logHook;
    std::unique_ptr<Runtime> m_runtime;
    Script m_script{{.memoryBytes = 0, .instructionsPerCall = 0}, ScriptReach::Tools};
    Meters m_frameStart;
    std::vector<double> m_frameMilliseconds;
    std::size_t m_allocations = 0;
};

}
