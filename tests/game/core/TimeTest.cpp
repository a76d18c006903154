/*
 * Checks pausing, time scale and background tasks against managers spawned afresh for each test of
 * the fixture. A pause or its end is a request that takes effect in a later tick, so the tests let
 * frames pass before they look. Tasks are coroutines that report through a caller's counter, and
 * their handles stay valid after the work is over.
 */
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "game/core/time/AsyncTask.h"
#include "game/core/time/TaskManager.h"
#include "game/core/time/TimeManager.h"
#include "support/EngineTest.h"

namespace Velmorian {
namespace {

class TimeTest : public GameTest {
protected:
    void PressPause() {
        Devices::Key(Input::KeyOf("Pause"), true);
        Devices::Key(Input::KeyOf("Pause"), false);
        // Press and release are both sent before any frame runs. The second tick leaves time for
        // the request made by the key to take effect.
        Tick(2);
    }

    /// A menu pauses the game and the pause key is pressed over it: whether the game is paused then.
    bool PausedAfterTheKeyOverAMenu() {
        TimeManager::Pause();
        Tick();
        PressPause();
        return TimeManager::IsPaused();
    }

    GameObject& services = Spawn(R"(return object "Services" {
        TimeManager { sfxBusName = "SFX", timeSmoothing = 2, dontDestroyOnLoad = true }, TaskManager {} })");
};

// The counter is written after the wait, so it must outlive the task, and it shows how many tasks
// got past their wait.
Routine CountAfterAsync(float seconds, int* count) {
    co_await Seconds(seconds);
    ++*count;
}

TEST_F(TimeTest, APauseStopsTheGameItsSoundsAndOnePlayClock) {
    TimeManager::Pause();
    TimeManager::UnPause();
    RunFor(1.0f);
    EXPECT_TRUE(TimeManager::IsPaused()) << "a request made while another is pending is lost";
    EXPECT_EQ(TimeManager::DeltaTime(), 0.0f);
    EXPECT_TRUE(Audio::IsBusPaused("SFX"));
    EXPECT_EQ(TimeManager::TimePlayed(), 0.0f);
    EXPECT_NEAR(TimeManager::UnscaledTimePlayed(), 1.0f, 1e-3f);

    // Set while paused, this becomes the scale that the game returns to when the pause is lifted.
    TimeManager::SetTimeScaleNow(0.5f);
    TimeManager::UnPause();
    Tick();
    EXPECT_EQ(Time::Scale(), 0.5f);
    TimeManager::SetTimeScale(1.0f);
    RunFor(0.1f);
    // A plain SetTimeScale moves gradually: with timeSmoothing 2, a tenth of a second adds 0.2 to
    // 0.5.
    EXPECT_NEAR(Time::Scale(), 0.7f, 1e-3f);
}

TEST_F(TimeTest, ThePauseKeyLiftsOnlyItsOwnPause) {
    PressPause();
    EXPECT_TRUE(TimeManager::IsPaused());
    PressPause();
    EXPECT_FALSE(TimeManager::IsPaused());

    // The menu asked for this pause, so the key must leave it in place.
    EXPECT_TRUE(PausedAfterTheKeyOverAMenu());
    TimeManager::UnPause();
    Tick();

    // A key's pause that a menu lifted leaves the key the power to lift the next menu's pause.
    PressPause();
    TimeManager::UnPause();
    Tick();
    EXPECT_FALSE(TimeManager::IsPaused());
    EXPECT_FALSE(PausedAfterTheKeyOverAMenu());
}

TEST_F(TimeTest, LoadingASceneEndsThePauseForTheSoundsToo) {
    Assets::AddSource("scenes/empty", "return scene 'Empty' {}");
    TimeManager::Pause();
    // The managers are kept across the load by dontDestroyOnLoad, so they can still release the
    // bus and restore the scale.
    Scenes::Load("Empty");
    RunFor(1.0f);
    EXPECT_FALSE(Audio::IsBusPaused("SFX"));
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(TimeTest, AKilledTaskRunsNoFurtherAndTheManagersEndFinishesTheRest) {
    int count = 0;
    const TaskHandle killed = TaskManager::StartTask(CountAfterAsync(0.5f, &count));
    const TaskHandle kept = TaskManager::StartTask(CountAfterAsync(0.5f, &count));
    const TaskHandle late = TaskManager::StartTask(CountAfterAsync(9.0f, &count));
    // Killing does not cut the wait short. The task still counts as running at 0.25 seconds, then
    // stops at the end of its wait without touching the counter, so only the kept one adds to it.
    killed.Kill();
    RunFor(0.25f);
    EXPECT_TRUE(killed.IsRunning()) << "until its wait is over";
    RunFor(0.5f);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(killed.IsRunning() || kept.IsRunning());

    // With the manager gone the nine-second task is over at once, and a new start yields an empty
    // handle.
    DestroyNow(&services);
    EXPECT_FALSE(late.IsRunning());
    EXPECT_FALSE(TaskManager::StartTask(CountAfterAsync(0.0f, &count)));
}

Routine CountAsync(int* count) {
    ++*count;
    co_return;
}

Routine AwaitAsync(RoutineHandle task, int* count) {
    co_await task;
    ++*count;
}

TEST_F(TimeTest, AHandleOutlivesItsTaskAndCanBeAwaited) {
    int count = 0;
    const TaskHandle instant = TaskManager::StartTask(CountAsync(&count));
    EXPECT_TRUE(instant && !instant.IsRunning() && !instant.GetRoutine().IsRunning());
    EXPECT_EQ(count, 1) << "the first step runs inside StartTask";
    instant.Kill();

    const TaskHandle slow = TaskManager::StartTask(CountAfterAsync(0.5f, &count));
    const TaskHandle waiter = TaskManager::StartTask(AwaitAsync(slow.GetRoutine(), &count));
    RunFor(0.4f);
    EXPECT_TRUE(waiter.IsRunning());
    RunFor(0.2f);
    // One comes from the instant task, one from the slow task at 0.5 seconds and one from the
    // waiter that was held up by it.
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(waiter.IsRunning() || slow.GetRoutine().IsRunning());
}

TEST_F(TimeTest, AnAsyncTaskFinishesOnce) {
    AsyncTaskOf<bool> task;
    int finished = 0;
    task.Finished.Add(nullptr, [&] { ++finished; });
    task.Finish(true);
    // The late result is dropped: the value stays true and the event is not raised again.
    task.Finish(false);
    EXPECT_TRUE(task.Value());
    EXPECT_EQ(finished, 1);
}

}
}
