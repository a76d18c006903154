/*
 * Checks the small helper scripts of the developer sandbox, each on a scene built from a few lines
 * of Lua. The tests spawn the objects, run frames or simulated time, and read the state the
 * scripts leave on them. The frames between the steps matter, since a script's effect is checked
 * only after an update has run.
 */
#include "engine/ai/AIRig.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "game/core/characters/Character.h"
#include "game/devtools/sandbox/SandboxRigs.h"
#include "game/devtools/sandbox/SandboxScripts.h"
#include "support/EngineTest.h"

using namespace Velmorian;

namespace {

using SandboxTest = GameTest;

TEST_F(SandboxTest, TheListNumbersItsTestsWithTwoDigits) {
    // One digit is padded to two, so 9 becomes "09", while 10 is left as it is.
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
    // Moved away before it dies, so the final position tells the two places apart: it returns to {
    // 2, 0, 3 }, where it was spawned, not to where it fell.
    dummy.SetPosition({9, 0, 9});
    dummyScript.CommitSuicide();
    Tick();
    EXPECT_EQ(character.Health(), 0);
    // The tag is taken off while it is dead and comes back on revival.
    EXPECT_EQ(dummy.Tag(), Name("Untagged"));

    // Knocked down while dead, it stays down.
    EXPECT_TRUE(dummyScript.OnKnockDownBegin(nullptr, {}));
    dummyScript.OnKnockDownEnd();
    // The delay is 2 seconds, so 2.5 leaves room for it to pass.
    RunFor(2.5f);
    EXPECT_EQ(character.Health(), 80);
    EXPECT_EQ(dummy.Tag(), Name("Enemy"));
    EXPECT_EQ(dummy.Position(), Vec3(2, 0, 3));
}

TEST_F(SandboxTest, SimulatedButtonsFireOnceWhileTheStickKeepsItsValue) {
    GameObject& thumb = Spawn(R"(return object "Thumb" {
        SimulateInput { MoveInput = { 0.5, -1 }, Jump = true, UseSkill = true, SkillID = 3 },
    })");
    Tick();
    const auto& input = *thumb.GetComponent<SimulateInput>();
    // Jump and UseSkill were spawned as true and read false after one frame, so a press lasts a
    // single update.
    EXPECT_FALSE(input.Jump);
    EXPECT_FALSE(input.UseSkill);
    EXPECT_EQ(input.MoveInput, Vec2(0.5f, -1.0f));
    // Raw keeps only the sign: 0.5 becomes 1, -0.2 becomes -1, and 0 stays 0.
    EXPECT_EQ(SimulateInput::Raw(0.5f), 1.0f);
    EXPECT_EQ(SimulateInput::Raw(-0.2f), -1.0f);
    EXPECT_EQ(SimulateInput::Raw(0.0f), 0.0f);
}

TEST_F(SandboxTest, HoldingTheMouseOverTheGroundSendsTheAgentThereAndMarksThePoint) {
    Engine::Screen::SetWindowSize({960, 720});
    // The eye is 6 above the ground and looks straight down, so the middle of the screen points at
    // x = 2, z = 3. The ground's box is 1 high and centred at -0.5, which puts its top at y = 0.
    GameObject& stage = Spawn(R"(return object "Stage" {
        object "Eye" { position = { 2, 6, 3 }, rotation = { 90, 0, 0 }, Camera {} },
        object "Ground" { layer = "Ground", position = { 0, -0.5, 0 }, BoxCollider { size = { 40, 1, 40 } } },
        object "Agent" { AIRig {} },
        object "Marker" {},
        object "Clicker" {
            AIMoveToClick { mainCamera = ref "Eye", aiRig = ref "Agent", clickMarker = ref "Marker", groundMask = { "Ground" } },
        },
    })");
    Tick();
    GameObject& marker = *stage.FindDescendant("Marker");
    const Engine::AIRig& agent = *stage.FindDescendant("Agent")->GetComponent<Engine::AIRig>();
    EXPECT_FALSE(marker.IsActiveSelf());

    // Only while the button is held.
    Engine::Devices::MouseMoveTo({0.5f, 0.5f});
    Tick();
    EXPECT_FALSE(agent.Memory().Has("destination"));

    Engine::Devices::Key("Mouse Left", true);
    Tick(2);
    // An ASSERT, since reading the destination makes sense only once it has been set.
    ASSERT_TRUE(agent.Memory().Has("destination"));
    const Vec3 destination = agent.Memory().Get("destination").AsVector();
    EXPECT_NEAR(destination.x, 2.0f, 0.01f);
    EXPECT_NEAR(destination.y, 0.0f, 0.01f);
    EXPECT_NEAR(destination.z, 3.0f, 0.01f);
    EXPECT_TRUE(marker.IsActiveSelf());

    // Pointing past the ground hides the marker.
    stage.FindDescendant("Eye")->SetRotation(Quat(Vec3(-0.5f, 0.0f, 0.0f)));
    Tick(2);
    EXPECT_FALSE(marker.IsActiveSelf());
    // Lets the button go, so it does not stay held on the simulated device after the test.
    Engine::Devices::Key("Mouse Left", false);
}

TEST_F(SandboxTest, TheRootMotionStaysOffOnAnAnimatorThatArrivesLate) {
    GameObject& walker = Spawn(R"(return object "Walker" { DisableRootMotionTest {}, object "Body" {} })");
    Tick();
    // Added after the script has already run a frame, so a single search at the start would miss
    // it.
    auto& animator = walker.FindDescendant("Body")->AddComponent<Engine::Animator>();
    ASSERT_TRUE(animator.ApplyRootMotion());
    Tick();
    EXPECT_FALSE(animator.ApplyRootMotion());
    // Switched on once more to show that the script keeps turning it off and does not do so only
    // once.
    animator.SetApplyRootMotion(true);
    Tick();
    EXPECT_FALSE(animator.ApplyRootMotion());
}

}
