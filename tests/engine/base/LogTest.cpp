/*
 * Collects log entries through a hook and checks their type, text, origin and stack trace. Errors
 * that a test provokes are announced with ExpectError before they are logged.
 */
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class Faulty final : public Component {};

using LogTest = EngineTest;

TEST_F(LogTest, AHookGetsTheTypeTextAndContextAndObjectsAndNonePrintAsText) {
    std::vector<LogEntry> entries;
    // Declared after the list it writes to, so the hook is destroyed first and cannot write into a
    // dead vector.
    const LogHook hook([&](const LogEntry& entry) { entries.push_back(entry); });
    // The width of 6 applies to the printed reference, so "None" gets two leading blanks.
    ExpectError("  None");
    ExpectError("tripped");

    GameObject& lamp = GameObject::Create("Lamp");
    Faulty& part = lamp.AddComponent<Faulty>();
    Log::Info("{} and {}", lamp, Ref<GameObject>());
    Log::Warning(&part, "{}", Ref<Component>(part));
    Log::Error("{:>6}", Ref<Faulty>());
    // The exception does not leave Guarded: it becomes an entry of type Exception with the lamp as
    // its origin.
    Guarded(&lamp, [] { throw std::runtime_error("tripped"); });

    const auto summary = [](const LogEntry& entry) {
        return fmt::format("{} {} [{}]", EnumName(entry.type), entry.text, entry.origin);
    };
    std::vector<std::string> summaries;
    std::ranges::transform(entries, std::back_inserter(summaries), summary);
    EXPECT_THAT(summaries, testing::ElementsAre("Info Lamp and None []", "Warning Faulty of Lamp [Faulty of Lamp]",
                                                "Error   None []", "Exception tripped [Lamp]"));
}

TEST_F(LogTest, ErrorsCarryTheirStackTraceAndOtherEntriesNone) {
    std::vector<LogEntry> entries;
    const LogHook hook([&](const LogEntry& entry) { entries.push_back(entry); });
    ExpectError("broken");
    Log::Info("fine");
    Log::Warning("odd");
    Log::Error("broken");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].stackTrace, "");
    EXPECT_EQ(entries[1].stackTrace, "");
    // Only a lower bound, as the depth of the stack depends on the build and the test runner.
    EXPECT_GE(std::ranges::count(entries[2].stackTrace, '\n'), 3);
}

}
