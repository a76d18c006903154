#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <unordered_map>

#include "engine/content/Data.h"

struct lua_State;

namespace Engine {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How far one state may go before its call ends with an error; 0 is no bound.
struct ScriptLimits {
    std::size_t memoryBytes = std::size_t{64} << 20;
    std::uint64_t instructionsPerCall = 20'000'000;
    /// Steps that one string.find, match, gmatch or gsub may take at worst, reckoned from the subject's length and
    /// the pattern's repetitions, for the matcher runs in C where the instruction count does not reach.
    double patternSteps = 0;
};

/// Tools, whose scripts are written with the engine, keep getmetatable, setmetatable, load, pcall and xpcall.
enum class ScriptReach { Sandboxed, Tools };

enum class ScriptType { Int, Float, String, Bool };

struct ScriptParameter {
    ScriptType type;
    std::string name;
};

/// A host function that scripts call as `module.name(...)`. Commands of one name are overloads told apart by their
/// number of parameters. The function gets its arguments converted to the parameters' types: a whole number for an
/// int, cut toward zero and held within the range of an int; NaN is refused for numbers.
struct ScriptCommand {
    std::string name;
    std::vector<ScriptParameter> parameters;
    std::string help;
    std::function<Data(const Data& arguments)> function;
};

/// A Lua state with the basic functions, iterators, math, string, table and bit32, and no way to files, the system or
/// the host: no metatable functions, no loading of code, no protected calls, no coroutines and no string.dump. Each
/// call from the host may run a bounded number of instructions, and the state a bounded amount of memory, so a runaway
/// loop or recursion ends that call with an error. `print` writes to the log.
/// Values cross as Data; a table's "__class" entry is its class name, and gaps in a list are closed.
class Script {
public:
    /// Takes the arguments as a list. An exception becomes a Lua error.
    using Function = std::function<Data(const Data& arguments)>;

    explicit Script(ScriptLimits limits = {}, ScriptReach reach = ScriptReach::Sandboxed);
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    void Bind(const char* name, Function function);
    /// The name reads nil again. What a script kept of the function still works.
    void Unbind(const char* name) { Set(name, {}); }
    void Set(const char* name, const Data& value);
    /// Makes the global `module` a table of the commands.
    void BindModule(const char* module, std::vector<ScriptCommand> commands);

    /// Throws ScriptError, with a traceback.
    void Run(std::string_view source, std::string_view fileName);
    /// Runs the engine's own set-up code, which gets as its one argument a table of what scripts may not reach:
    /// getmetatable, setmetatable, load, pcall and xpcall. Throws ScriptError.
    void RunTrusted(std::string_view source, std::string_view fileName);
    /// Calls a global function whose results are never changed nor freed, so that one Lua table is one Data table
    /// across all such calls. Throws ScriptError.
    Data CallForConstant(const char* function, std::string_view argument);
    /// The value of one Lua expression, such as a condition. Throws ScriptError.
    Data Evaluate(std::string_view expression, std::string_view fileName);
    /// Calls a global function with the items of the list as its arguments, and gives its first result.
    Data Call(const char* function, const Data& arguments);

    std::size_t MemoryInUse() const { return m_memory.used; }

    /// What the allocator and the instruction count read; public only for the C callbacks.
    struct Budget {
        std::size_t used = 0;
        std::size_t limit = 0;
        std::uint64_t instructions = 0;
        std::uint64_t instructionLimit = 0;
    };

private:
    void Call(int arguments, int results);

    Budget m_memory;
    lua_State* m_lua;
    int m_trusted = 0;
    std::deque<Function> m_functions;
    std::deque<std::vector<ScriptCommand>> m_overloads;
    std::deque<std::vector<const ScriptCommand*>> m_overloadLists;
    std::unordered_map<const void*, Data> m_constants;
};

}
