/*
 * Wraps a Lua state that runs scripts under bounds on memory and instructions and trades values
 * with them as Data. The constructor opens the libraries, keeps the protected functions in a
 * registry table and wraps the pattern functions where a bound is set. Host functions become
 * closures over pointers into the deques of Script; their calls turn arguments into Data and push
 * the result back as a Lua value. Each entry from the host sets the instruction count back to 0,
 * runs the code under lua_pcall and turns a failure into ScriptError, while a StackGuard restores
 * the stack.
 */
#include "engine/content/Script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <lua.hpp>

#include "engine/base/Log.h"

namespace Engine {

namespace {

// A table enters the cache only once it is fully converted, so one that contains itself is not
// found there and recurses until this depth stops it.
constexpr int MAX_DEPTH = 150;
constexpr const char* CLASS_KEY = "__class";
// The hook fires once per this many instructions, so a limit is noticed up to 1000 instructions
// late: with 20,000,000 the error comes at a count of 20,001,000.
constexpr int HOOK_EVERY = 1000;

/// Base functions that scripts never see; the engine's own set-up code gets them from RunTrusted.
constexpr const char* TRUSTED[] = {"getmetatable", "setmetatable", "load", "pcall", "xpcall"};
constexpr const char* REMOVED[] = {"loadfile", "dofile", "loadstring", "require", "module"};

using TableCache = std::unordered_map<const void*, Data>;

/// The most steps a pattern can take on a subject: every repetition may try every length, and an unanchored pattern
/// is tried at every place. Lua's patterns have no alternation, so that bound is a polynomial.
double WorstPatternSteps(std::string_view pattern, std::size_t subjectLength) {
    // On a text of 99 bytes, "^a*b*" gives 100^2 = 10,000 steps, and without the "^" 100^3 =
    // 1,000,000.
    int exponent = pattern.starts_with('^') ? 0 : 1;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // An escaped character is skipped, so "%-" adds nothing. Sets are not parsed: "[a-z]+"
        // counts both its "-" and its "+", which makes the reckoning higher.
        if (pattern[i] == '%')
            ++i;
        else if (pattern[i] == '*' || pattern[i] == '+' || pattern[i] == '-' || pattern[i] == '?')
            ++exponent;
    }
    return std::pow(static_cast<double>(subjectLength) + 1.0, exponent);
}

/// Stands in for one of string's matching functions: refuses a pattern whose worst case is beyond the state's bound,
/// then calls the original, which is its first upvalue, with the same arguments.
int BoundedPatternCall(lua_State* lua) {
    const double bound = lua_tonumber(lua, lua_upvalueindex(2));
    // The third upvalue is 1 for find alone. Without it, the fourth argument of gsub, its greatest
    // number of replacements, would turn the check off.
    const bool plain = lua_toboolean(lua, 4) != 0 && lua_tonumber(lua, lua_upvalueindex(3)) != 0;
    std::size_t subjectLength = 0;
    std::size_t patternLength = 0;
    const char* subject = lua_tolstring(lua, 1, &subjectLength);
    const char* pattern = lua_tolstring(lua, 2, &patternLength);
    // A null subject or pattern means an argument that is neither text nor number; the check is
    // skipped and the original function raises its own error for it.
    if (subject && pattern && !plain && WorstPatternSteps({pattern, patternLength}, subjectLength) > bound)
        return luaL_error(lua, "the pattern could take too long on a text of %d bytes",
                          static_cast<int>(subjectLength));
    // Counted before the function is pushed, which then moves below the arguments, as lua_call
    // needs it.
    const int arguments = lua_gettop(lua);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, arguments, LUA_MULTRET);
    return lua_gettop(lua);
}

/// Leaves the stack as it found it.
class StackGuard {
public:
    explicit StackGuard(lua_State* lua) : m_lua(lua), m_top(lua_gettop(lua)) {}
    // Runs when an exception leaves the scope too, so a failed call leaves neither its message nor
    // its handler behind.
    ~StackGuard() { lua_settop(m_lua, m_top); }
    int Top() const { return m_top; }

private:
    lua_State* m_lua;
    int m_top;
};

// Copies the text, because a ScriptError outlives the Lua string that a StackGuard drops while the
// exception unwinds.
std::string TextAt(lua_State* lua, int index) {
    std::size_t length = 0;
    const char* text = lua_tolstring(lua, index, &length);
    return text ? std::string(text, length) : "an error that is not text";
}

Data ToData(lua_State* lua, int index, TableCache& cache, int depth = 0);

// `index` must count from the bottom of the stack: the loop pushes keys and values, which would
// shift an index relative to the top.
Data TableToData(lua_State* lua, int index, TableCache& cache, int depth) {
    if (depth > MAX_DEPTH || !lua_checkstack(lua, 4)) throw ScriptError("a table contains itself");

    Data::Table table;
    std::vector<std::pair<double, Data>> numbered;
    for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
        Data value = ToData(lua, lua_gettop(lua), cache, depth + 1);
        // The type is tested before TextAt sees the key, because lua_tolstring would turn a number
        // into text in place and confuse lua_next.
        if (lua_type(lua, -2) == LUA_TNUMBER) {
            const double key = lua_tonumber(lua, -2);
            // Whole keys from 1 up are list positions; others, such as 0 or 1.5, become fields
            // named "0" and "1.5".
            if (key >= 1.0 && key == std::floor(key))
                numbered.emplace_back(key, std::move(value));
            else
                table.fields.emplace_back(fmt::to_string(key), std::move(value));
        } else if (lua_type(lua, -2) != LUA_TSTRING) {
            throw ScriptError("a table's keys must be strings or numbers");
        } else if (std::string key = TextAt(lua, -2); key == CLASS_KEY) {
            table.className = value.Text();
        } else {
            table.fields.emplace_back(std::move(key), std::move(value));
        }
    }

    const auto position = &std::pair<double, Data>::first;
    // lua_next promises no order, so positions are sorted unless they already came in order. Only
    // the order survives: entries at 1 and 5 become the first and second items.
    if (!std::ranges::is_sorted(numbered, {}, position)) std::ranges::sort(numbered, {}, position);
    table.items.reserve(numbered.size());
    for (auto& entry : numbered) table.items.push_back(std::move(entry.second));
    return Data(std::move(table));
}

Data ToData(lua_State* lua, int index, TableCache& cache, int depth) {
    switch (lua_type(lua, index)) {
    case LUA_TNIL: return {};
    case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER: return lua_tonumber(lua, index);
    case LUA_TSTRING: return TextAt(lua, index);
    case LUA_TTABLE: {
        const void* identity = lua_topointer(lua, index);
        // A table met twice under one cache is converted once, and both places get the same Data.
        if (const auto known = cache.find(identity); known != cache.end()) return known->second;
        Data table = TableToData(lua, index, cache, depth);
        return cache[identity] = std::move(table);
    }
    default: throw ScriptError(fmt::format("a {} stands where data is expected", luaL_typename(lua, index)));
    }
}

void Push(lua_State* lua, const Data& data) {
    // Room for a table and one value on it; every nested call asks again for its own level.
    luaL_checkstack(lua, 2, nullptr);
    if (data.IsBool()) return lua_pushboolean(lua, data.Bool());
    if (data.IsNumber()) return lua_pushnumber(lua, data.Number());
    if (data.IsNil()) return lua_pushnil(lua);
    if (data.IsText()) {
        lua_pushlstring(lua, data.Text().data(), data.Text().size());
        return;
    }

    lua_newtable(lua);
    for (int index = 0; const Data& item : data.Items()) {
        Push(lua, item);
        // Items are counted from 1, as Lua lists are.
        lua_rawseti(lua, -2, ++index);
    }
    for (const auto& [key, value] : data.Named()) {
        Push(lua, value);
        lua_setfield(lua, -2, key.c_str());
    }
}

/// Lua errors here unwind as C++ exceptions, so what the call holds is destroyed either way; the host's exceptions
/// become Lua errors and never pass through Lua.
int CallHost(lua_State* lua, const Script::Function& function, const Data& arguments) {
    try {
        Push(lua, function(arguments));
        return 1;
    } catch (const std::exception& error) {
        return luaL_error(lua, "%s", error.what());
    }
}

int CallBoundFunction(lua_State* lua) {
    // The pointer leads into m_functions, whose elements are never removed, so it holds for as
    // long as the state does.
    const auto& function = *static_cast<const Script::Function*>(lua_touserdata(lua, lua_upvalueindex(1)));
    Data::List arguments;
    try {
        // One cache serves all arguments. The conversion stands inside the try because it throws
        // ScriptError for values such as functions, and that must reach Lua as a Lua error.
        TableCache cache;
        for (int i = 1, count = lua_gettop(lua); i <= count; ++i) arguments.push_back(ToData(lua, i, cache));
    } catch (const std::exception& error) {
        return luaL_error(lua, "%s", error.what());
    }
    return CallHost(lua, function, Data::FromList(std::move(arguments)));
}

const char* TypeName(ScriptType type) {
    switch (type) {
    case ScriptType::Int: return "a whole number";
    case ScriptType::Float: return "a number";
    case ScriptType::String: return "text";
    case ScriptType::Bool: return "true or false";
    }
    return "";
}

/// Empty when the argument cannot take the type.
std::optional<Data> Convert(lua_State* lua, int index, ScriptType type) {
    // Tests the actual type, so Lua's own conversions do not apply: the text "5" is refused for a
    // number, and 1 for a Bool.
    const int given = lua_type(lua, index);
    if (type == ScriptType::Bool)
        return given == LUA_TBOOLEAN ? std::optional<Data>(lua_toboolean(lua, index) != 0) : std::nullopt;
    if (type == ScriptType::String) {
        if (given != LUA_TSTRING) return std::nullopt;
        return TextAt(lua, index);
    }
    if (given != LUA_TNUMBER) return std::nullopt;
    const double number = lua_tonumber(lua, index);
    // std::clamp cannot order NaN, and casting NaN to an int is undefined.
    if (std::isnan(number)) return std::nullopt;
    if (type == ScriptType::Float) {
        constexpr double MOST = std::numeric_limits<float>::max();
        // Infinity becomes the largest float, so the value can be narrowed to a float without
        // leaving its range.
        return std::clamp(number, -MOST, MOST);
    }
    constexpr double LEAST = std::numeric_limits<int>::min(), MOST = std::numeric_limits<int>::max();
    // Clamped before the cast, since casting a double beyond the range of an int is undefined:
    // -2.7 gives -2, and 3e9 gives 2147483647.
    return static_cast<double>(static_cast<int>(std::clamp(std::trunc(number), LEAST, MOST)));
}

int CallCommand(lua_State* lua) {
    const auto& overloads =
        *static_cast<const std::vector<const ScriptCommand*>*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const int count = lua_gettop(lua);
    // Only the number of arguments chooses; where two overloads have the same number, the one
    // bound first wins.
    const auto chosen = std::ranges::find_if(
        overloads, [&](const ScriptCommand* each) { return static_cast<int>(each->parameters.size()) == count; });
    // `overloads[0]` exists, because BindModule makes a list only when it has a command to put in
    // it.
    if (chosen == overloads.end())
        return luaL_error(lua, "%s takes no %d arguments", overloads[0]->name.c_str(), count);

    const ScriptCommand& command = **chosen;
    Data::List arguments;
    for (int i = 1; i <= count; ++i) {
        std::optional<Data> argument = Convert(lua, i, command.parameters[i - 1].type);
        if (!argument) {
            lua_pushfstring(lua, "%s: %s must be %s", command.name.c_str(), command.parameters[i - 1].name.c_str(),
                            TypeName(command.parameters[i - 1].type));
            // The message already stands on the Lua stack, so the converted arguments can be let
            // go before lua_error leaves the function.
            arguments.clear();
            return lua_error(lua);
        }
        arguments.push_back(std::move(*argument));
    }
    return CallHost(lua, command.function, Data::FromList(std::move(arguments)));
}

void* Allocate(void* budgetPointer, void* block, std::size_t oldSize, std::size_t newSize) {
    auto& budget = *static_cast<Script::Budget*>(budgetPointer);
    // For a new block Lua passes a code for the kind of object as the old size, which must not
    // count as memory held.
    const std::size_t held = block ? oldSize : 0;
    if (newSize == 0) {
        budget.used -= held;
        std::free(block);
        return nullptr;
    }
    // Shrinking never fails, as Lua expects; growing past the limit makes Lua collect and then raise its memory error.
    if (newSize > held && budget.used - held + newSize > budget.limit) return nullptr;
    void* moved = std::realloc(block, newSize);
    // Counted only on success, since a failed realloc leaves the old block as it was. With 900
    // used and a limit of 1000, growing a block from 100 to 250 would make 1050 and is refused
    // above.
    if (moved) budget.used = budget.used - held + newSize;
    return moved;
}

void CountInstructions(lua_State* lua, lua_Debug*) {
    void* budgetPointer = nullptr;
    // The allocator's user pointer is the Budget, so the hook finds its own state's counters
    // without a global.
    lua_getallocf(lua, &budgetPointer);
    auto& budget = *static_cast<Script::Budget*>(budgetPointer);
    budget.instructions += HOOK_EVERY;
    // The count stays above the limit, so code that catches this error with pcall gets it again at
    // the next firing.
    if (budget.instructions > budget.instructionLimit) luaL_error(lua, "the script ran too long");
}

int Panic(lua_State* lua) {
    // Lua aborts the program if a panic function returns, so an error outside a protected call
    // leaves as an exception instead.
    throw ScriptError(TextAt(lua, -1));
}

int PrintToLog(lua_State* lua) {
    std::string line;
    for (int i = 1, count = lua_gettop(lua); i <= count; ++i) {
        if (i > 1) line += '\t';
        std::size_t length = 0;
        // Pushes the text it makes, honouring `__tostring`, hence the pop after it is copied.
        const char* text = luaL_tolstring(lua, i, &length);
        line.append(text, length);
        lua_pop(lua, 1);
    }
    Log::Info("{}", line);
    return 0;
}

int AddTraceback(lua_State* lua) {
    // Runs as the message handler, before the failed call's stack is unwound. Level 1 leaves this
    // function itself out of the trace.
    luaL_traceback(lua, lua, lua_tostring(lua, 1), 1);
    return 1;
}

}

// m_memory is declared before m_lua and so is ready when lua_newstate first calls Allocate. A
// memory limit of 0 becomes SIZE_MAX, so one comparison serves both cases.
Script::Script(ScriptLimits limits, ScriptReach reach)
    : m_memory{.limit = limits.memoryBytes ? limits.memoryBytes : SIZE_MAX,
               .instructionLimit = limits.instructionsPerCall},
      m_lua(lua_newstate(Allocate, &m_memory)) {
    if (!m_lua) throw ScriptError("no memory for a script");
    lua_atpanic(m_lua, Panic);
    const StackGuard guard(m_lua);
    constexpr luaL_Reg LIBRARIES[] = {{"_G", luaopen_base},
                                      {"math", luaopen_math},
                                      {"string", luaopen_string},
                                      {"table", luaopen_table},
                                      {"bit32", luaopen_bit32}};
    // Each call also leaves the library on the stack; the guard drops them at the end.
    for (const luaL_Reg& library : LIBRARIES) luaL_requiref(m_lua, library.name, library.func, 1);

    lua_newtable(m_lua);
    for (const char* name : TRUSTED) {
        // The function must be fetched before its global is set to nil, or the table for
        // RunTrusted would lack it.
        lua_getglobal(m_lua, name);
        lua_setfield(m_lua, -2, name);
        if (reach == ScriptReach::Sandboxed) Set(name, {});
    }
    // luaL_ref pops the table and gives its number in the registry, from where RunTrusted fetches
    // it.
    m_trusted = luaL_ref(m_lua, LUA_REGISTRYINDEX);
    for (const char* name : REMOVED) Set(name, {});
    lua_getglobal(m_lua, "string");
    lua_pushnil(m_lua);
    lua_setfield(m_lua, -2, "dump");
    if (limits.patternSteps > 0) {
        // find alone takes a fourth argument that turns the pattern into plain text.
        for (const char* name : {"find", "match", "gmatch", "gsub"}) {
            // The original becomes the first upvalue, so it is pushed before the two numbers.
            // Strings find their methods in this same table, so `text:find(...)` is bounded too.
            lua_getfield(m_lua, -1, name);
            lua_pushnumber(m_lua, limits.patternSteps);
            lua_pushnumber(m_lua, std::string_view(name) == "find" ? 1 : 0);
            lua_pushcclosure(m_lua, BoundedPatternCall, 3);
            lua_setfield(m_lua, -2, name);
        }
    }
    if (reach == ScriptReach::Sandboxed) {
        lua_pushcfunction(m_lua, PrintToLog);
        lua_setglobal(m_lua, "print");
    }
    if (limits.instructionsPerCall > 0) lua_sethook(m_lua, CountInstructions, LUA_MASKCOUNT, HOOK_EVERY);
}

Script::~Script() {
    // Closing frees the blocks through Allocate, which writes to m_memory; the members are
    // destroyed only after this body.
    lua_close(m_lua);
}

void Script::Bind(const char* name, Function function) {
    // A deque keeps its elements in place when it grows at the end, so pointers held by earlier
    // closures stay valid; a vector would move them.
    lua_pushlightuserdata(m_lua, &m_functions.emplace_back(std::move(function)));
    lua_pushcclosure(m_lua, CallBoundFunction, 1);
    lua_setglobal(m_lua, name);
}

void Script::BindModule(const char* module, std::vector<ScriptCommand> commands) {
    const StackGuard guard(m_lua);
    const std::vector<ScriptCommand>& kept = m_overloads.emplace_back(std::move(commands));
    // The lists of overloads live beside the commands, one for each name.
    std::map<std::string_view, std::vector<const ScriptCommand*>> byName;
    // The keys are views into the names in `kept`. Commands play with one parameter, play with two
    // and stop give two functions, the first with two overloads.
    for (const ScriptCommand& command : kept) byName[command.name].push_back(&command);
    lua_newtable(m_lua);
    for (auto& [name, overloads] : byName) {
        lua_pushlightuserdata(m_lua, &m_overloadLists.emplace_back(std::move(overloads)));
        lua_pushcclosure(m_lua, CallCommand, 1);
        lua_setfield(m_lua, -2, std::string(name).c_str());
    }
    lua_setglobal(m_lua, module);
}

void Script::Set(const char* name, const Data& value) {
    Push(m_lua, value);
    lua_setglobal(m_lua, name);
}

void Script::Call(int arguments, int results) {
    // Expects the function and its arguments on top of the stack, and a StackGuard in the caller
    // to drop the message on failure. No handler is set, so the error carries no traceback.
    m_memory.instructions = 0;
    if (lua_pcall(m_lua, arguments, results, 0)) throw ScriptError(TextAt(m_lua, -1));
}

void Script::Run(std::string_view source, std::string_view fileName) {
    const StackGuard guard(m_lua);
    lua_pushcfunction(m_lua, AddTraceback);
    // The "@" tells Lua that the rest is a file name, which it then shows in messages.
    const std::string chunkName = fmt::format("@{}", fileName);
    m_memory.instructions = 0;
    // Mode "t" accepts source text and refuses precompiled chunks. With no arguments pushed, the
    // handler lies just below the chunk, at -2.
    if (luaL_loadbufferx(m_lua, source.data(), source.size(), chunkName.c_str(), "t") || lua_pcall(m_lua, 0, 0, -2))
        throw ScriptError(TextAt(m_lua, -1));
}

void Script::RunTrusted(std::string_view source, std::string_view fileName) {
    const StackGuard guard(m_lua);
    const std::string chunkName = fmt::format("@{}", fileName);
    if (luaL_loadbufferx(m_lua, source.data(), source.size(), chunkName.c_str(), "t"))
        throw ScriptError(TextAt(m_lua, -1));
    // Becomes the one argument of the chunk, which reads it as `...`.
    lua_rawgeti(m_lua, LUA_REGISTRYINDEX, m_trusted);
    Call(1, 0);
}

Data Script::CallForConstant(const char* function, std::string_view argument) {
    const StackGuard guard(m_lua);
    lua_getglobal(m_lua, function);
    Push(m_lua, argument);
    Call(1, 1);
    // m_constants knows tables by address across calls. Were a table freed, another could take its
    // address and get its Data, so the results must stay alive in Lua.
    return ToData(m_lua, lua_gettop(m_lua), m_constants);
}

Data Script::Evaluate(std::string_view expression, std::string_view fileName) {
    const StackGuard guard(m_lua);
    lua_pushcfunction(m_lua, AddTraceback);
    // "a > 1" is compiled as "return a > 1". An empty expression returns nothing, which lua_pcall
    // fills up to one nil.
    const std::string source = fmt::format("return {}", expression);
    const std::string chunkName = fmt::format("@{}", fileName);
    m_memory.instructions = 0;
    if (luaL_loadbufferx(m_lua, source.data(), source.size(), chunkName.c_str(), "t") || lua_pcall(m_lua, 0, 1, -2))
        throw ScriptError(TextAt(m_lua, -1));
    // Lasts for this conversion only, since a table's address can be used again once Lua collects
    // it.
    TableCache cache;
    return ToData(m_lua, lua_gettop(m_lua), cache);
}

Data Script::Call(const char* function, const Data& arguments) {
    const StackGuard guard(m_lua);
    lua_pushcfunction(m_lua, AddTraceback);
    lua_getglobal(m_lua, function);
    luaL_checkstack(m_lua, static_cast<int>(arguments.Items().size()) + 2, nullptr);
    for (const Data& argument : arguments.Items()) Push(m_lua, argument);
    m_memory.instructions = 0;
    // The handler's place is given from the bottom, as the number of arguments above it varies.
    if (lua_pcall(m_lua, static_cast<int>(arguments.Items().size()), 1, guard.Top() + 1))
        throw ScriptError(TextAt(m_lua, -1));
    TableCache cache;
    return ToData(m_lua, lua_gettop(m_lua), cache);
}

}
