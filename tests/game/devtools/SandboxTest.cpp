#include "game/core/characters/Character.h"
#include "game/devtools/sandbox/SandboxScripts.h"
#include "support/EngineTest.h"

using namespace Velmorian;

namespace {

using SandboxTest = GameTest;

TEST_F(SandboxTest, TheListNumbersItsTestsWithTwoDigits) {
    EXPECT_EQ(TestSelectScreen::Label(9, "Saves"), "09-Saves");
    EXPECT_EQ(TestSelectScreen::Label(10, "Loader"), "10-Loader");
}

TEST_F(SandboxTest, ATrainingDummyFallsAndStandsUpWhereItStoodWithFullHealth) {
    GameObject& dummy = Spawn(R"(return object "Dummy" {
        position = { 2, 0, 3 }, tag = "Enemy", layer = "Enemy",
        GenericCharacter { level = 1, faction = "Bandit", stats = { maxHealth = 80 } },
        TrainingDummy { character = ref ".", resurectDelay = 2 },
    })");
    Tick();
    auto& dummyScript = *dummy.GetComponent<TrainingDummy>();
    Character& character = *dummy.GetComponent<Character>();
    dummy.SetPosition({9, 0, 9});
    dummyScript.CommitSuicide();
    Tick();
    EXPECT_EQ(character.Health(), 0);
    EXPECT_EQ(dummy.Tag(), Name("Untagged"));

    // Knocked down while dead, it stays down.
    EXPECT_TRUE(dummyScript.OnKnockDownBegin(nullptr, {}));
    dummyScript.OnKnockDownEnd();
    RunFor(2.5f);
    EXPECT_EQ(character.Health(), 80);
    EXPECT_EQ(dummy.Tag(), Name("Enemy"));
    EXPECT_EQ(dummy.Position(), Vec3(2, 0, 3));
}

}
