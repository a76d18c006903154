#include "support/EngineTest.h"

#include "engine/content/Reader.h"

using namespace Engine;
using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

namespace {

using StrictContentTest = GameTest;

TEST_F(StrictContentTest, ABuilderRefusesAKeyThatItDoesNotKnowAndNamesTheFileThatWroteIt) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(return object "Wolf" { require("lib/loot").drops { xp = 5, alwyas = { "wolf_pelt" } } })",
         "loot.drops has no argument 'alwyas'"},
        {R"(return require("lib/looks").recipe { bread = "full" })", "looks.recipe has no argument 'bread'"},
        {R"(return require "lib/ai/bandits" { name = "B", level = 1, looks = {}, sword = "bandit_sabre", memroy = {} })",
         "bandit has no argument 'memroy'"},
        // Handed on through two builders of lib/ui before it is checked.
        {R"(return require("lib/ui").text "Title" { text = "Hi", widht = 40 })", "has no argument 'widht'"},
        {R"(return require("lib/travel").portal "Gate")", "travel.portal takes a table"},
    };
    // The loader names the file that it loads; the builder names it once more as the one that wrote the table.
    for (const auto& [source, fault] : cases)
        EXPECT_THAT([&] { Load<Object>(source); },
                    testing::ThrowsMessage<ContentError>(
                        AllOf(ContainsRegex(R"(source_[0-9]+\.lua: content/test/source_[0-9]+\.lua)"), HasSubstr(fault),
                              Not(HasSubstr("lib/args")))));
}

TEST_F(StrictContentTest, AKeyOfInitialMemoryThatNoTreeOrCodeReadsEndsTheGame) {
    const auto bandit = [](std::string_view key) {
        return fmt::format(R"(return instance "characters/bandit_cutthroat" {{
            object "AI" {{ AIRig {{ memory = {{ blockChance = 10, maxFollowDistance = 20, {} = 30 }} }} }} }})",
                           key);
    };
    Spawn(bandit("dodgeChance"));  // the first two are read by the tree, the last by code
    EXPECT_FALSE(GetRuntime().IsQuitting());

    ExpectError("the AIRig's memory sets \"blokChance\", which no tree or code reads");
    Spawn(bandit("blokChance"));
    EXPECT_TRUE(GetRuntime().IsQuitting());
}

}
