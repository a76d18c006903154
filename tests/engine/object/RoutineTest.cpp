/*
 * Drives coroutines on a component frame by frame and checks at which step they run, wait and end.
 * Runner's counter is the shared probe: its routines raise it at known steps, and the tests read
 * it after a start call or after ticking. The fixture makes one Runner, and FramesUntilCounted
 * turns the counter into a measure of time by ticking until it moves and then clearing it.
 */
#include "support/EngineTest.h"

using namespace Engine;

namespace {

struct Loot {
    int gold = 0;
};

class Runner final : public Component {
public:
    static void Describe(Type<Runner>& type) {
        type.Message("Count", &Runner::CountAsync);
        type.Message("Poke", &Runner::Poke);
        type.Message("Take", &Runner::Take);
    }

    void Poke() { ++count; }
    void Take(const Loot& loot) { count += loot.gold; }

    Routine CountAsync() {
        while (true) {
            ++count;
            co_await NextFrame();
        }
    }

    // Needs `handle` to hold this very routine before the second step. The wait at the top leaves
    // room for that, since StartRoutine hands the handle out once the first step is over.
    Routine StopItselfAsync() {
        co_await NextFrame();
        handle.Stop();
        // Still runs, because a stop takes effect at the next wait and does not unwind the step
        // under way. The -1 below would betray a routine that was resumed after its stop.
        ++count;
        co_await NextFrame();
        count = -1;
    }

    Routine StartAnotherAsync() {
        StartRoutine(CountAsync());
        ++count;
        co_await NextFrame();
        ++count;
    }

    // There is no wait before the stop, so it happens while StartRoutine is still running this
    // first step.
    Routine StopAllAsync() {
        ++count;
        StopAllRoutines();
        co_await NextFrame();
        count = -1;
    }

    // The wait is taken by value, so the coroutine's own frame holds it while suspended, whatever
    // becomes of the caller's.
    Routine WaitAsync(Wait wait) {
        co_await std::move(wait);
        ++count;
    }

    Routine ThrowAsync() {
        co_await NextFrame();
        throw std::runtime_error("tripped");
    }

    RoutineHandle handle;
    int count = 0;
};

struct Gate : Awaitable {
    bool KeepWaiting() const override { return closed; }

    bool closed = true;
};

class RoutineTest : public EngineTest {
protected:
    // Gives 0 if the count had moved before the first tick, and 100 if it did not move at all.
    // Clearing the count lets measurements follow one another in one test.
    int FramesUntilCounted() {
        int frames = 0;
        for (; runner.count == 0 && frames < 100; ++frames) Tick();
        runner.count = 0;
        return frames;
    }

    Runner& runner = GameObject::Create("Runner").AddComponent<Runner>();
};

TEST_F(RoutineTest, OneThatStopsItselfFinishesItsStep) {
    runner.handle = runner.StartRoutine(runner.StopItselfAsync());
    Tick(5);
    EXPECT_EQ(runner.count, 1);
    EXPECT_FALSE(runner.handle.IsRunning());
}

TEST_F(RoutineTest, OneRunsToItsFirstWaitInsideTheStartCallAndSoDoThoseThatItStarts) {
    const RoutineHandle outer = runner.StartRoutine(runner.StartAnotherAsync());
    // One from the first step of the inner CountAsync and one from the line after its start.
    EXPECT_EQ(runner.count, 2);
    EXPECT_TRUE(outer.IsRunning());

    runner.StartRoutine(runner.StopAllAsync());
    EXPECT_EQ(runner.count, 3);
    Tick(3);
    EXPECT_EQ(runner.count, 3) << "stopping all of its own, inside its first step, stops it too";
    EXPECT_FALSE(outer.IsRunning());
}

TEST_F(RoutineTest, HidingAChildPanelLeavesARoutineOfItsParentRunning) {
    GameObject& panel = GameObject::Create("Panel", &runner.Owner());
    const RoutineHandle routine = runner.StartRoutine(runner.CountAsync());
    panel.SetActive(false);
    Tick(3);
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_EQ(runner.count, 3);
}

TEST_F(RoutineTest, AMessageHandlerMayBeARoutineOrDropTheArgumentAndARecordTravelsByValue) {
    runner.SendMessage("Count");
    EXPECT_EQ(runner.count, 1) << "started, and run to its first wait";
    Tick(3);
    // 1 from the start; the first tick passes without a step and the next two add one each.
    EXPECT_EQ(runner.count, 3);

    runner.StopAllRoutines();
    runner.count = 0;
    // Poke takes no argument, so the 40 is dropped and the count becomes 1. The Value was made
    // while gold was 5, so the later 100 does not reach it: 1 + 5 = 6.
    runner.SendMessage("Poke", 40);
    Loot loot{5};
    const Value sent = loot;
    loot.gold = 100;
    runner.Owner().SendMessage("Take", sent);
    EXPECT_EQ(runner.count, 6);
}

TEST_F(RoutineTest, ARootKeptAcrossAReplacingLoadKeepsItsRoutinesAndTheOthersEnd) {
    Runner& left = GameObject::Create("Left").AddComponent<Runner>();
    runner.Owner().KeepAcrossScenes();
    const RoutineHandle kept = runner.StartRoutine(runner.CountAsync());
    const RoutineHandle ended = left.StartRoutine(left.CountAsync());
    Assets::AddSource("scenes/next", R"(return scene "Next" {})");
    Scenes::Load("Next");
    Tick(3);
    EXPECT_TRUE(kept.IsRunning());
    EXPECT_EQ(runner.count, 3);
    // `left` went with the old scene, so only its handle may be asked here.
    EXPECT_FALSE(ended.IsRunning());
}

TEST_F(RoutineTest, DeactivationEndsARoutineButOnlySuspendsALastingOne) {
    const RoutineHandle plain = runner.StartRoutine(runner.CountAsync());
    const RoutineHandle lasting = runner.StartLastingRoutine(runner.CountAsync());
    EXPECT_EQ(runner.count, 2) << "each has run to its first wait";

    runner.Owner().SetActive(false);
    Tick(3);
    runner.Owner().SetActive(true);
    Tick();
    // Of the two, just the lasting routine goes on: 2 from the starts, nothing from the three
    // inactive ticks, 1 from the last tick.
    EXPECT_EQ(runner.count, 3);
    EXPECT_FALSE(plain.IsRunning());

    DestroyNow(&runner);
    EXPECT_FALSE(lasting.IsRunning());
}

TEST_F(RoutineTest, WaitsTakeTheirTime) {
    const auto framesOf = [&](Wait wait) {
        runner.StartRoutine(runner.WaitAsync(std::move(wait)));
        return FramesUntilCounted();
    };
    EXPECT_EQ(framesOf(EndOfFrame()), 1);
    EXPECT_EQ(framesOf(NextFrame()), 2) << "begun after a rendering, it spans the next one";
    EXPECT_EQ(framesOf(Seconds(0.0f)), 2);
    // A null awaitable waits as long as NextFrame does.
    EXPECT_EQ(framesOf(std::shared_ptr<Gate>()), 2);
    EXPECT_EQ(framesOf(Seconds(0.5f)), 30);
    // An empty routine is no wait at all: the count rises inside the start call, before any tick.
    EXPECT_EQ(framesOf(Routine()), 0);

    Time::SetScale(0.0f);
    EXPECT_EQ(framesOf(RealSeconds(0.5f)), 30);
    // Scaled time stands still, so the loop in FramesUntilCounted gives up at its cap of 100.
    EXPECT_EQ(framesOf(Seconds(0.1f)), 100) << "never";
}

TEST_F(RoutineTest, AnAwaitableIsPolledAndOneThatHasEndedIsNotWaitedFor) {
    const auto gate = std::make_shared<Gate>();
    runner.StartRoutine(runner.WaitAsync(gate));
    Tick(3);
    gate->closed = false;
    // A result of 1 also proves that the three ticks before did not count, or it would be 0.
    EXPECT_EQ(FramesUntilCounted(), 1);

    runner.StartRoutine(runner.WaitAsync(gate));
    EXPECT_EQ(FramesUntilCounted(), 0);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndFreesWhoeverWaitsForItsHandle) {
    ExpectError("tripped");
    runner.StartRoutine(runner.WaitAsync(runner.StartRoutine(runner.ThrowAsync())));
    // The thrower fails in the second tick, as NextFrame takes two from here, and the waiting
    // routine goes on in that same tick.
    EXPECT_EQ(FramesUntilCounted(), 2);
}

}
