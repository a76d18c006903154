/*
 * Checks how animator controllers move between states and when clip events and state behaviours
 * are called. Controllers are written as Lua text, driven by parameters and triggers, and advanced
 * by ticks of chosen length. The fixture's Listener gathers the events and the Probe reports in
 * one list, so their relative order can be compared. Reading the notes also empties them, so each
 * check sees only what came since the last one.
 */
#include "AnimatorFixture.h"

using namespace AnimatorTesting;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using StateMachineTest = AnimatorFixture;

// The first state is where the layer starts. Hit can be reached from any state, but has no way
// out, and Swing leaves for Idle by itself at nine tenths of its clip.
constexpr const char* SWINGS = R"(A.layer "Base" {
  A.state "Idle" { tag = "Resting" },
  A.state "Swing" { notes(1, { { 0, "start" }, { 0.5, "arm" }, { 1, "end" } }) },
  A.state "Hit" {},
  A.go("*", "Hit", "Hit", { blend = 0.6 }),
  A.go("Idle", "Swing", "Attack", { blend = 0.6 }),
  A.go("Swing", "Idle", nil, { exit = 0.9 }),
})";

}

TEST_F(StateMachineTest, EventsComeOnceAndInOrderAtAnyFrameRate) {
    for (const float frame : {1.0f / 144, 1.0f / 15, 0.3f}) {
        Animator& swing = Make(SWINGS);
        Animator& loop =
            Make(R"(A.layer "Base" { A.state "Loop" { notes(0.125, { { 0, "a" }, { 0.125, "b" } }, true) } })");
        swing.SetTrigger("Attack");
        // The longest frame gives 6 ticks, or 1.8 s, which is still enough for the swing to end
        // and return to Idle.
        Tick(int(2.0f / frame), frame);

        // "end" lies at 1, after the exit at 0.9, so it shows that a clip goes on sending events
        // while it fades out.
        EXPECT_THAT(Notes(swing), ElementsAre("start", "arm", "end")) << frame;
        EXPECT_EQ(Playing(swing), "Base.Idle");
        const std::vector<std::string> notes = Notes(loop);
        // One "a" at the start, then a "b" and an "a" for each finished round: three rounds give 7
        // notes. A frame of 0.3 s covers more than two rounds of 0.125 s.
        ASSERT_EQ(notes.size(), 1 + 2 * std::size_t(loop.CurrentState().normalizedTime)) << frame;
        for (std::size_t i = 0; i < notes.size(); ++i) EXPECT_EQ(notes[i], i % 2 ? "b" : "a");
    }
}

TEST_F(StateMachineTest, ATriggerInterruptsAFadeAndSilencesTheInterruptedClip) {
    Animator& animator = Make(SWINGS);
    Tick();
    animator.SetTrigger("Attack");
    // Half of the 0.6 s fade, and before the "arm" event at 0.5, so the next trigger arrives with
    // that event still to come.
    RunFor(0.3f);
    EXPECT_EQ(animator.CurrentState().tag, Name("Resting"));
    EXPECT_EQ(animator.NextState().fullPath, Name("Base.Swing"));
    EXPECT_FALSE(animator.GetBool("Attack"));

    animator.SetTrigger("Hit");
    // The interrupted swing must send nothing more, so "arm" and "end" are missing from the notes
    // below.
    Tick();
    EXPECT_EQ(Playing(animator), "Base.Hit");
    RunFor(1.0f);
    EXPECT_THAT(Notes(animator), ElementsAre("start"));
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(animator.NextState().fullPath.IsEmpty());
}

TEST_F(StateMachineTest, ABlendSendsTheEventsOfOneClipOnly) {
    Animator& animator = Make(R"(A.layer "Base" { A.state "Move" {
      A.blend("Speed", { [0] = notes(1, { { 0.5, "walk" } }, true), [1] = notes(1, { { 0.5, "run" } }, true) }) } })");
    // Walk now weighs 0.6 and run 0.4, and only the heavier clip may send. At 0.6 the weights are
    // swapped.
    animator.SetFloat("Speed", 0.4f);
    RunFor(1.0f);
    animator.SetFloat("Speed", 0.6f);
    RunFor(1.0f);
    EXPECT_THAT(Notes(animator), ElementsAre("walk", "run"));
}

TEST_F(StateMachineTest, ATriggerWaitsThroughAPauseUnlessWithdrawn) {
    Animator& waiting = Make(SWINGS);
    Animator& withdrawn = Make(SWINGS);
    Time::SetScale(0.0f);
    waiting.SetTrigger("Attack");
    withdrawn.SetTrigger("Attack");
    Tick(3);
    EXPECT_EQ(Playing(waiting), "Base.Idle");
    EXPECT_TRUE(waiting.GetBool("Attack"));

    // A trigger is read and cleared through the same calls as a bool.
    withdrawn.SetBool("Attack", false);
    Time::SetScale(1.0f);
    Tick();
    EXPECT_EQ(Playing(waiting), "Base.Swing");
    EXPECT_EQ(Playing(withdrawn), "Base.Idle");
}

TEST_F(StateMachineTest, OneTriggerMovesEveryLayerOnceAndOnlyATriggerReenters) {
    const std::string body = R"({ A.state "A" {}, A.state "B" { Probe { label = "B" } }, A.state "C" {},
      A.go("*", "B", "Held"), A.go("*", "B", "Again"), A.go("A", "B", "Go"), A.go("B", "C", "Go") })";
    Animator& animator = Make("A.layer 'Base' " + body + ", A.layer 'Upper' " + body);
    // Both layers wait for the same trigger, so it must last until each has seen it. It must also
    // be gone by the next tick, or B would go on to C and a "-B" would follow.
    animator.SetTrigger("Go");
    Tick(3);
    EXPECT_THAT(Notes(animator), ElementsAre("+B", "+B"));

    // A bool that stays true must not enter B again on each tick, as the state is already playing.
    animator.SetBool("Held", true);
    Tick(3);
    EXPECT_THAT(Notes(animator), IsEmpty());
    animator.SetTrigger("Again");
    Tick(3);
    // One leave and one entry for each of the two layers.
    EXPECT_THAT(Notes(animator), ElementsAre("-B", "+B", "-B", "+B"));
}

TEST_F(StateMachineTest, BehavioursSeeMachinesAndStatesInNestedOrder) {
    const std::string layer = R"(A.layer "Base" {
      A.state "Idle" { Probe { label = "idle" } },
      A.machine "Attack" {
        Probe { label = "attack", branch = 2 },
        A.state "First" {}, A.state "Second" { Probe { label = "second" } },
        A.entry("Second", "Branch == 2"), A.go("Second", "First", "Chain"),
      },
      A.go("Idle", "Attack", "Attack"), A.go("Attack", "Idle", "Stop") })";
    Animator& animator = Make(layer);
    Tick(2);
    // Copied after two ticks of the original. The three calls of `after` below tick both, so the
    // copy's own count is 3, where a count carried over would give 5.
    Animator& copy = *Instantiate(animator.Owner()).GetComponent<Animator>();
    const auto after = [&](Name trigger) {
        Notes(animator);
        animator.SetTrigger(trigger);
        Tick();
        return Notes(animator);
    };
    // Entering the machine sets Branch to 2 before the entry condition is tested, so Second is
    // chosen over First. The machine's own behaviour is also told of the states inside it, ahead
    // of the state's behaviour.
    EXPECT_THAT(after("Attack"), ElementsAre("-idle", "+attack[]", "+attack", "+second"));
    EXPECT_EQ(animator.GetInteger("second"), 1);
    // First has no behaviour, so only the machine's probe reports its entry. The machine is not
    // left, so no "[]" note comes.
    EXPECT_THAT(after("Chain"), ElementsAre("-attack", "-second", "+attack"));
    EXPECT_THAT(after("Stop"), ElementsAre("-attack", "-attack[]", "+idle"));
    EXPECT_EQ(copy.GetInteger("idle"), 3) << "each animator counts with its own copy";
}

TEST_F(StateMachineTest, UpdatesGoOnReachingTheBehavioursThatTakeThemBesideOnesThatDoNot) {
    Animator& animator = Make(R"(A.layer "Base" { A.machine "Outer" {
      Probe { label = "outer" }, Quiet {},
      A.state "Inner" { Quiet {} }, A.state "Other" { Quiet {}, Probe { label = "other" } },
      A.go("Inner", "Other", "Go") } })");
    Tick(3);
    animator.SetTrigger("Go");
    Tick(3);
    // The machine's probe is updated once a tick whichever inner state plays, 3 + 3 ticks, also
    // while one fades into the other.
    EXPECT_EQ(animator.GetInteger("outer"), 6);
    EXPECT_EQ(animator.GetInteger("other"), 3);
}

TEST_F(StateMachineTest, AStateEndsAtItsExactMomentWithinAFrame) {
    Animator& animator = Make(R"(A.layer "Base" {
      A.state "First" { notes(0.5, {}), speed = 2, speedParameter = "Haste" }, A.state "Second" { notes(1, {}) },
      A.go("First", "Second", nil, { blend = 0 }) })",
                              "", "Haste = 2");
    Tick(2, 0.1f);
    // Speed 2 times Haste 2 plays the 0.5 s clip in 0.125 s. The remaining 0.075 s of the two
    // frames must go to Second instead of being lost at the frame's edge.
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.2f - 0.125f, 1e-5f);
}

TEST_F(StateMachineTest, ReactivationRestartsButKeepsWhatThatFrameSet) {
    Animator& animator = Make(SWINGS, "", "Gravity = 1");
    EXPECT_EQ(animator.GetFloat("Gravity"), 1.0f);
    animator.SetTrigger("Hit");
    animator.SetBool("Stale", true);
    animator.SetFloat("Gravity", 0.0f);
    Tick();
    // Switching only the component off and on within a frame keeps the state. The trigger was
    // already used, so a restart would show Idle here.
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    Tick();
    EXPECT_EQ(Playing(animator), "Base.Hit");

    animator.Owner().SetActive(false);
    Tick();
    // Set while the object is inactive, and must survive the restart. Hit has no way to Swing, so
    // arriving there proves that the layer began again from Idle, while the older values went back
    // to their defaults.
    animator.SetTrigger("Attack");
    animator.Owner().SetActive(true);
    Tick();
    EXPECT_EQ(Playing(animator), "Base.Swing");
    EXPECT_FALSE(animator.GetBool("Stale"));
    EXPECT_EQ(animator.GetFloat("Gravity"), 1.0f);

    animator.Owner().SetActive(false);
    animator.Owner().SetActive(true);
    // Asked for after the reactivation but before the tick, so the restart must not overrule it.
    animator.Play("Hit", 0, 0.5f);
    Tick();
    EXPECT_EQ(Playing(animator), "Base.Hit");
    EXPECT_GT(animator.CurrentState().normalizedTime, 0.5f);
}

TEST_F(StateMachineTest, ParametersAndTriggersOutlastAChangeOfController) {
    Animator& animator = Make(SWINGS);
    animator.SetFloat("Speed", 0.5f);
    Tick();
    // It reads the same names in another order.
    const Animator& other = Make(R"(A.layer "Base" {
      A.state "Rest" {}, A.state "Strike" {}, A.go("Rest", "Strike", "Attack, Speed > 0.4") })");
    // Not followed by a tick, so the trigger is still pending when the controller is exchanged and
    // has to be carried over by name.
    animator.SetTrigger("Attack");
    animator.SetController(other.Controller());
    Tick();
    EXPECT_EQ(Playing(animator), "Base.Strike");
    EXPECT_EQ(animator.GetFloat("Speed"), 0.5f);
    EXPECT_FALSE(animator.GetBool("Attack")) << "the new controller's transition used the trigger";
}

TEST_F(StateMachineTest, AnEventMayDeactivateItsOwnObject) {
    Animator& animator = Make(R"(A.layer "Base" { A.state "Die" {
      AnimationClip { events = { { 0, "Note", "before" }, { 0, "Vanish" }, { 0, "Note", "after" } } } } })");
    // All three events lie at time 0. The second one deactivates the object, so the third must not
    // arrive, nor may anything on the second tick.
    Tick(2);
    EXPECT_THAT(Notes(animator), ElementsAre("before"));
}

TEST_F(StateMachineTest, FaultyControllersAreRefusedByName) {
    const std::pair<const char*, const char*> faults[] = {
        {R"(A.go("Idle", "Missing", "Go"))", "Missing"},
        {R"(A.go("Idle", "Idle", "Speed = 1"))", "Speed=1"},
        {R"(A.state "Idle" {})", "two named Idle"},
        {R"(A.state "Late" { notes(1, { { 2, "x" } }) })", "outside its clip"},
    };
    for (const auto& [entry, complaint] : faults) {
        // Each faulty entry is put beside a valid Idle, which is why another Idle is a duplicate.
        // Doubled braces are fmt's way to write a single one.
        const std::string layer = fmt::format("A.layer 'Base' {{ A.state 'Idle' {{}}, {} }}", entry);
        EXPECT_THAT([&] { Make(layer); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }
}

TEST_F(StateMachineTest, EventsOfStatesPassedWithinOneLongFrameComeInOrderAndNoneWhileHalted) {
    const std::string chain = R"(A.layer "Base" {
      A.state "First" { notes(0.1, { { 0, "first" }, { 0.1, "first done" } }) },
      A.state "Second" { notes(0.1, { { 0.02, "early" }, { 0.05, "second" } }) },
      A.state "Third" { notes(1, { { 0.3, "skipped" }, { 0.55, "third" } }, true) },
      A.go("First", "Second", nil, { exit = 1 }), A.go("Second", "Third", nil, { exit = 1, offset = 0.5 }) })";
    Animator& animator = Make(chain);
    Tick(1, 0.3f);
    // First and Second take 0.1 s each, which leaves 0.1 s for Third. That one starts at 0.5 and
    // reaches 0.6, so it passes 0.55 but never 0.3.
    EXPECT_THAT(Notes(animator), ElementsAre("first", "first done", "early", "second", "third"));

    Animator& halted = Make(chain);
    halted.SetSpeed(0.0f);
    Tick(10, 0.3f);
    // Even an event at time 0 waits until the clip's time begins to move.
    EXPECT_THAT(Notes(halted), IsEmpty());
    halted.SetSpeed(1.0f);
    Tick(1, 0.05f);
    EXPECT_THAT(Notes(halted), ElementsAre("first"));
}
