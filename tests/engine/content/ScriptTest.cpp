/*
 * Runs short Lua sources in a Script with tight limits and checks what they can reach, how runaway
 * code is ended and how bound C++ functions behave. Most tests go through FaultOf, which turns a
 * script's failure into its message, so an empty string means that the source ran to its end.
 * Inside a source, assert does the checking. One Script often serves a whole test, so its globals
 * and any leftovers of failed calls carry over from probe to probe.
 */
#include "support/EngineTest.h"

#include "engine/content/Script.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

// Memory is 8 MiB, small enough for the hoarding probes to reach it before they use up their two
// million instructions.
constexpr ScriptLimits SMALL{
    .memoryBytes = std::size_t{8} << 20, .instructionsPerCall = 2'000'000, .patternSteps = 1e8};

// Catches ScriptError alone; any other exception goes on to the test and fails it.
std::string FaultOf(Script& script, std::string_view source) {
    try {
        script.Run(source, "probe");
    } catch (const ScriptError& error) {
        return error.what();
    }
    return "";
}

TEST(ScriptTest, NothingOutsideTheStateIsWithinReach) {
    Script script(SMALL);
    for (const char* probe : {"io.open('x')", "os.exit()", "load('return 1')", "loadstring('return 1')",
                              "loadfile('x')", "dofile('x')", "require('x')", "pcall(print)", "xpcall(print, print)",
                              "setmetatable({}, {})", "getmetatable('')", "coroutine.create(print)",
                              "debug.traceback()", "string.dump(print)", "module('x')", "package.loaded.x = 1"}) {
        // Calling or indexing a missing global gives Lua's own "attempt to ..." message, so the
        // match also proves that the name is absent and not merely failing.
        EXPECT_THAT(FaultOf(script, probe), HasSubstr("attempt to")) << probe;
    }
    // The ordinary library still works: band(7, 3) is 3, the length of "aa" is 2, and together
    // they make 5.
    EXPECT_EQ(FaultOf(script, "assert(math.floor(bit32.band(7, 3) + #string.rep('a', 2)) == 5 and next({1}))"), "");
}

TEST(ScriptTest, RunawayLoopsRecursionAndHoardingEndTheCallAndTheStateGoesOn) {
    Script script(SMALL);
    EXPECT_THAT(FaultOf(script, "while true do end"), HasSubstr("ran too long"));
    // The "+ 1" after the call keeps it from being a tail call, so each level really uses stack.
    // Which limit is met first is left open.
    EXPECT_THAT(FaultOf(script, "local function f(n) return f(n + 1) + 1 end f(1)"),
                testing::AnyOf(HasSubstr("stack overflow"), HasSubstr("not enough memory")));
    // The text doubles each time and would reach 8 MiB after 23 rounds, long before the
    // instruction limit.
    EXPECT_THAT(FaultOf(script, "local s = 'x' while true do s = s .. s end"), HasSubstr("not enough memory"));
    EXPECT_THAT(FaultOf(script, "local hoard = {} for i = 1, 1e7 do hoard[i] = {} end"),
                HasSubstr("not enough memory"));
    EXPECT_LE(script.MemoryInUse(), SMALL.memoryBytes);

    // The matcher runs in C, beyond the instruction count: a pattern that could backtrack for ever is refused first,
    // while the same pattern on a short text, plain finds and anchored patterns go on working.
    const std::string bomb = "string.find(string.rep('a', 5000), string.rep('a*', 12) .. 'b')";
    EXPECT_THAT(FaultOf(script, bomb), HasSubstr("too long"));
    EXPECT_THAT(FaultOf(script, "string.gsub(string.rep('ab', 4000), '(a-)(b-)(a*)b', '%1')"), HasSubstr("too long"));
    // The same pattern as above, but on three characters, where even full backtracking stays
    // small.
    EXPECT_EQ(FaultOf(script, "assert(string.find('aab', string.rep('a*', 12) .. 'b') == 1)"), "");
    // The last argument asks for a plain search, so the stars are ordinary characters and the
    // length of the text does not matter.
    EXPECT_EQ(FaultOf(script, "assert(string.find(string.rep('a*', 5000), 'a*a*', 1, true) == 1)"), "");
    EXPECT_EQ(FaultOf(script, "assert(select(2, string.gsub(string.rep('x ', 3000), '%s+', '')) == 3000)"), "");
    EXPECT_EQ(FaultOf(script, "for w in string.gmatch('one two', '%a+') do last = w end assert(last == 'two')"), "");

    // Each call has its own count, and what the failures left behind does not stop the next.
    script.Run("count = 0 for i = 1, 100000 do count = count + 1 end", "probe");
    // The global count survives from the call before, hence 200000.
    script.Run("for i = 1, 100000 do count = count + 1 end assert(count == 200000)", "probe");
}

TEST(ScriptTest, BoundFunctionsFailAsLuaErrorsAfterTheirOwnCleanUp) {
    Script script(SMALL);
    int alive = 0;
    // Counts its living instances, so the test can tell whether the destructor ran.
    struct Held {
        int& count;
        explicit Held(int& c) : count(++c) {}
        ~Held() { --count; }
    };
    script.Bind("refuse", [&](const Data& arguments) -> Data {
        const Held held(alive);
        // The exception leaves the function by normal unwinding, which destroys held, and only
        // then reaches the script as an error with the same text.
        throw std::runtime_error("refused " + arguments[0].Text());
    });
    EXPECT_THAT(FaultOf(script, "refuse('twice')"), HasSubstr("refused twice"));
    EXPECT_EQ(alive, 0);
}

TEST(ScriptTest, PrintGoesToTheLogAndTrustedCodeGetsWhatScriptsMayNot) {
    std::vector<LogEntry> entries;
    const LogHook hook([&](const LogEntry& entry) { entries.push_back(entry); });
    Script script(SMALL);
    // One print gives one entry, with its arguments joined by tabs and nil written out.
    script.Run("print('hi', 2, nil, true)", "probe");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, LogType::Info);
    EXPECT_EQ(entries[0].text, "hi\t2\tnil\ttrue");

    // The extra functions arrive as the chunk's argument and are kept in a local. Later scripts
    // cannot name that local, but they can call make, which still holds it.
    script.RunTrusted("local trusted = ... make = function() return trusted.setmetatable({}, {}) end", "setup");
    EXPECT_THAT(FaultOf(script, "setmetatable({}, {})"), HasSubstr("attempt to call"));
    EXPECT_EQ(FaultOf(script, "make()"), "");
}

}

namespace {

TEST(ScriptTest, ModulesAreCalledWithDotsAndChooseTheirOverloadByArgumentCount) {
    Script script(SMALL);
    std::vector<std::string> calls;
    // The label is copied into the handler, which outlives this call, while calls is taken by
    // reference and must outlive the script's use of it.
    const auto record = [&](std::string label) {
        return [&calls, label](const Data& arguments) {
            std::string call = label;
            for (const Data& argument : arguments.Items())
                call += " " + (argument.IsText() ? argument.Text() : fmt::format("{}", argument.Number()));
            calls.push_back(call);
            return Data();
        };
    };
    // "go" is listed twice with different parameters; the number of arguments in the call picks
    // the entry.
    script.BindModule("pack", {{"go", {{ScriptType::String, "map"}, {ScriptType::String, "spot"}}, "", record("go2")},
                               {"go", {{ScriptType::String, "map"}}, "", record("go1")},
                               {"add", {{ScriptType::Int, "amount"}}, "", record("add")},
                               {"scale", {{ScriptType::Float, "factor"}}, "", record("scale")}});
    script.Run(
        "pack.go('Barrow') pack.go('Barrow', 'Door') pack.add(2.9) pack.add(-2.9) pack.add(1e300) pack.scale(1e300)",
        "probe");
    // Int parameters drop the fraction toward zero, so -2.9 gives -2, and numbers out of range end
    // at the type's largest value.
    EXPECT_THAT(calls, testing::ElementsAre("go1 Barrow", "go2 Barrow Door", "add 2", "add -2",
                                            fmt::format("add {}", std::numeric_limits<int>::max()),
                                            fmt::format("scale {}", double(std::numeric_limits<float>::max()))));

    calls.clear();
    // Not-a-number, a text for a number, a number for a text, a wrong count and an unknown name
    // must each fail before any handler runs.
    for (const char* probe : {"pack.add(0/0)", "pack.add('2')", "pack.go(1)", "pack.go()", "pack.scale(0/0)",
                              "pack.add(1, 2)", "pack.missing()"})
        EXPECT_NE(FaultOf(script, probe), "") << probe;
    EXPECT_TRUE(calls.empty());
}

}
