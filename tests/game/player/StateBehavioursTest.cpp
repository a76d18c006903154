/*
 * Wraps a behaviour in a small animator controller, walks the model into and out of it and reads
 * the parameters that it leaves behind. Carry builds the model and comes first in the cases that
 * use it; calling it again replaces the model. Go leads in and out in turn, because the same
 * trigger drives both transitions. Blends of zero and clips of one second make the moment of each
 * state change exact.
 */
#include "engine/animation/Animator.h"
#include "game/Common.h"
#include "game/player/motion/AnimationSyncLookup.h"
#include "support/EngineTest.h"

namespace Velmorian {
namespace {

/// A model under a root, whose trigger "Go" enters and leaves a machine that carries the behaviour.
/// The machine's two states take a second each.
class StateBehaviourTest : public GameTest {
protected:
    // The behaviour's text lands in the machine's own table, after its transition, so it may hold
    // several entries separated by commas.
    void Carry(const std::string& behaviour) {
        m_root = Spawn(R"(
            local A = require "lib/animator"
            local second = AnimationClip { length = 1 }
            return object "Root" { object "Model" { AnimationEventRelay {}, Animator { controller = AnimatorController {
              layers = { A.layer "Base" {
                A.state "Outside" { clip = second },
                A.machine "Inside" {
                  A.state "First" { clip = second }, A.state "Second" { clip = second },
                  A.go("First", "Second", nil, { exit = 1, blend = 0 }), )" +
                       behaviour + R"(
                },
                A.go("Outside", "Inside", "Go", { blend = 0 }), A.go("Inside", "Outside", "Go", { blend = 0 }),
              } } } } } })");
        Tick();
    }

    Animator& Model() { return *m_root->GetComponentInChildren<Animator>(); }

    void Go() {
        Model().SetTrigger("Go");
        Tick();
    }

    /// "X" as a visit to the machine finds it.
    int Visit() {
        // Read between the two triggers, since a behaviour may put the value back on the way out.
        Go();
        const int value = Model().GetInteger("X");
        Go();
        return value;
    }

    Ref<GameObject> m_root;
};

// Both values are cleared after the entry and the model then runs on past the change from First to
// Second. The one tied to the machine stays 0; the one without the flag is written again by
// Second. The held flags must not flicker at that change.
TEST_F(StateBehaviourTest, AMachinesBehaviourActsOnceAndAStatesForEachState) {
    Carry(R"(SetIntegerOnStateEnter { parameterName = "Once", value = 7, onStateMachine = true },
             SetFloatOnStateEnter { parameterName = "Each", value = 0.5 },
             ToggleParameterOnState { parameterName = "Held", onStateMachine = true },
             CheckSavingPrivilege {}, FireTriggerOnStateExit { parameterName = "Left", onStateMachine = true })");
    Go();
    EXPECT_EQ(Model().GetInteger("Once"), 7);
    Model().SetInteger("Once", 0);
    Model().SetFloat("Each", 0.0f);
    for (int frame = 0; frame < 90; ++frame, Tick())
        ASSERT_TRUE(Model().GetBool("Held") && Model().GetBool("Saving_Allowed") && !Model().GetBool("Left"));
    EXPECT_EQ(Model().GetInteger("Once"), 0);
    EXPECT_EQ(Model().GetFloat("Each"), 0.5f);

    Go();
    EXPECT_FALSE(Model().GetBool("Held") || Model().GetBool("Saving_Allowed"));
    EXPECT_TRUE(Model().GetBool("Left"));
}

// Half of a one second clip is 0.5 s. The flag is off at 0.4 s, on at 0.6 s and then cleared by
// hand; it stays off through 1.4 s, as First does not set it twice, and is on at 1.6 s, past the
// middle of Second.
TEST_F(StateBehaviourTest, ATimedFlagIsSetOnceInEachVisit) {
    Carry(R"(SetBooleanOnStateUpdate { parameterName = "X", value = true, normalizedTime = 0.5 })");
    Go();
    RunFor(0.4f);
    EXPECT_FALSE(Model().GetBool("X"));
    RunFor(0.2f);
    EXPECT_TRUE(Model().GetBool("X"));
    Model().SetBool("X", false);
    RunFor(0.8f);
    EXPECT_FALSE(Model().GetBool("X"));
    RunFor(0.2f);
    EXPECT_TRUE(Model().GetBool("X"));
}

TEST_F(StateBehaviourTest, BranchesFollowTheirWeightsOrTakeTurns) {
    const std::string choose = R"(ChooseRandomBranchOnStateEnter { branchParameter = "X", )";
    Carry(choose + "min = 2, max = 5, useWeights = true, weights = { 0.5, 0.3, 0.1 } }");
    // The weights add up to 0.5, 0.8 and 0.9. A draw of 0.6 falls to the second branch, 2 + 1 = 3.
    // A draw of 0.95 lies beyond them all, so a further draw, the scripted 2, names the branch.
    Random::Script({0.6, 0.95, 2});
    EXPECT_EQ(Visit(), 3);
    EXPECT_EQ(Visit(), 2);
    EXPECT_EQ(Random::ScriptedDrawsLeft(), 0);

    Carry(choose + "min = 1, max = 3, random = false }");
    // Without chance the branches count up from min, and after the last one below max they go on
    // at 0, not at min.
    for (const int expected : {1, 2, 0, 1}) EXPECT_EQ(Visit(), expected);
}

TEST_F(StateBehaviourTest, IdleAndVariationsAlternate) {
    Carry(R"(IdleMontage { variationParamName = "X", variations = { 2, 3, 1 } })");
    Random::Script({2, 1});
    Go();
    // The checks fall 1.9, 2.1, 3.1 and 5.1 s after the entry and find idle, a variation, idle and
    // another variation.
    for (const auto& [seconds, variation] : {std::pair(1.9f, 0), {0.2f, 2}, {1.0f, 0}, {2.0f, 1}}) {
        RunFor(seconds);
        EXPECT_EQ(Model().GetInteger("X"), variation);
    }
    // Leaving in the midst of a variation puts the parameter back to 0.
    Go();
    EXPECT_EQ(Model().GetInteger("X"), 0);

    // With no entry or a single one there is nothing to alternate, and the parameter stays 0.
    for (const std::string tooFew : {"", "0.1"}) {
        Carry(R"(IdleMontage { variationParamName = "X", variations = { )" + tooFew + "} }");
        Go();
        RunFor(0.5f);
        EXPECT_EQ(Model().GetInteger("X"), 0);
    }
}

// Nothing on the model receives either message. The sound is dropped silently, while the sword
// message, sent on the way out, is logged as an error.
TEST_F(StateBehaviourTest, TheRelayNeedsAReceiverOnlyForWhatAFightDependsOn) {
    Carry(R"(SendMessageOnState { onEnterMessage = "OnPlayStormSound" }, DisableSwordCollisionOnStateExit {})");
    Go();
    EXPECT_FALSE(WasLogged("OnPlayStormSound"));
    ExpectError("OnDisableSwordCollision");
    Go();
}

// The second "a" is never reached, and "b" has no value at its index, so the caller's default of
// -1 comes back.
TEST_F(StateBehaviourTest, TheFirstCompleteEntryOfALookupWins) {
    const auto& lookup =
        Load<AnimationSyncLookup>(R"(return AnimationSyncLookup { keys = { "a", "a", "b" }, values = { 4, 5 } })");
    EXPECT_EQ(lookup.Lookup("a", -1), 4);
    EXPECT_EQ(lookup.Lookup("b", -1), -1);
}

}
}
