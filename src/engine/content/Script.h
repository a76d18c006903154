#pragma once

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

/// A Lua state with the basic functions, math, string, table and bit32, and no way to files or the system.
/// Values cross as Data; a table's "__class" entry is its class name, and gaps in a list are closed.
class Script {
public:
    /// Takes the arguments as a list. An exception becomes a Lua error.
    using Function = std::function<Data(const Data& arguments)>;

    Script();
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    void Bind(const char* name, Function function);
    /// The name reads nil again. What a script kept of the function still works.
    void Unbind(const char* name) { Set(name, {}); }
    void Set(const char* name, const Data& value);

    /// Throws ScriptError, with a traceback.
    void Run(std::string_view source, std::string_view fileName);
    /// Calls a global function whose results are never changed nor freed, so that one Lua table is one Data table
    /// across all such calls. Throws ScriptError.
    Data CallForConstant(const char* function, std::string_view argument);
    /// The value of one Lua expression, such as a condition. Throws ScriptError.
    Data Evaluate(std::string_view expression, std::string_view fileName);
    /// Calls a global function with the items of the list as its arguments, and gives its first result.
    Data Call(const char* function, const Data& arguments);

private:
    lua_State* m_lua;
    std::deque<Function> m_functions;
    std::unordered_map<const void*, Data> m_constants;
};

}
