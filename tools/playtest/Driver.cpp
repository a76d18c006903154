/*
 * Plays the game in fixed steps under the control of Lua scripts and reports whether all went
 * well. The constructor sets up the runtime, the services and the values that scripts see; Run
 * then runs the helper scripts, loads the first scene and runs the test, whose bound functions
 * advance the game. Frames go through RunFrames, which also measures them for TakeFrameStats. Log
 * entries arrive in HandleLog, and the errors counted there both stop RunFrames and decide the
 * result of Run.
 */
#include "Driver.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <set>

#include "Allocations.h"
#include "engine/Services.h"
#include "engine/audio/Mixer.h"
#include "engine/object/Scenes.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Screen.h"
#include "game/Game.h"

namespace Velmorian {

namespace {

constexpr int MAX_ERRORS = 20;

/// The time that this thread has worked, which other load on the machine hardly changes.
double WorkMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    // 2 seconds and 500,000,000 nanoseconds give 2500.
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

}

Driver::Driver(DriverOptions options)
    : m_options(std::move(options)), m_logHook([this](const LogEntry& entry) { HandleLog(entry); }),
      m_runtime(std::make_unique<Runtime>(RuntimeOptions{.contentFolder = ProjectFolder() + "/content",
                                                         .dataFolder = m_options.dataFolder,
                                                         .cloudFolder = m_options.cloudFolder,
                                                         .seed = static_cast<std::uint64_t>(m_options.seed),
                                                         .touch = m_options.touch})) {
    Screen::SetWindowSize(m_options.size);
    InstallServices(*m_runtime);
    RegisterGame();

    m_script.Set("FPS", m_options.framesPerSecond);
    m_script.Set("SEED", m_options.seed);
    m_script.Set("TOUCH", m_options.touch);
    m_script.Set("DATA_DIR", m_options.dataFolder);
    // Without a stage the global stays unset, so a script can test it for nil.
    if (!m_options.stage.empty()) m_script.Set("STAGE", m_options.stage);
    Bind("work_ms", [](const Data&) { return WorkMilliseconds(); });
}

// Wraps an action that has no result so that the script gets nil from it.
void Driver::BindAction(const char* name, std::function<void(const Data&)> action) {
    Bind(name, [action = std::move(action)](const Data& arguments) {
        action(arguments);
        return Data();
    });
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Both checks come before a frame, so a quit or the last permitted error in the final
        // frame shows only when another frame is asked for.
        if (m_runtime->IsQuitting()) throw std::runtime_error("the game has quit");
        if (m_errorCount >= MAX_ERRORS) throw std::runtime_error("too many errors");

        // Kept in a member so that RunAsDrawing can move it while the tick is running.
        m_frameStart = {WorkMilliseconds(), AllocationCount()};
        m_runtime->Tick(1.0f / static_cast<float>(m_options.framesPerSecond));
        // Read before the time is stored below, so that the growth of that list is not counted as
        // the game's.
        m_allocations += AllocationCount() - m_frameStart.allocations;
        m_frameMilliseconds.push_back(WorkMilliseconds() - m_frameStart.milliseconds);
    }
}

// Keeps drawing out of the frame's figures by moving the frame's start forward by what the drawing
// took. If a frame starts at 100 ms, draws for 4 and ends at 110, its start becomes 104 and it
// counts as 6 ms.
void Driver::RunAsDrawing(const std::function<void()>& draw) {
    const Meters before{WorkMilliseconds(), AllocationCount()};
    draw();
    m_frameStart.milliseconds += WorkMilliseconds() - before.milliseconds;
    m_frameStart.allocations += AllocationCount() - before.allocations;
}

void Driver::RunFor(float seconds) {
    // Rounded to whole frames, but at least one: at 60 frames a second, 0.51 s gives 31 frames and
    // 0 s gives 1.
    RunFrames(std::max(1, ToInt(std::round(seconds * static_cast<float>(m_options.framesPerSecond)))));
}

void Driver::RunUntil(const std::function<bool()>& condition, float seconds, std::string_view what) {
    // Unscaled time goes on when the game slows or stops its own, so a pause cannot make the wait
    // endless.
    const float deadline = Time::UnscaledNow() + seconds;
    // The condition is tested before the deadline, so one that comes true in the last frame still
    // passes, and one already true runs no frame.
    while (!condition()) {
        if (Time::UnscaledNow() >= deadline) throw std::runtime_error(fmt::format("timed out waiting for {}", what));
        RunFrames();
    }
}

Data::Fields Driver::TakeFrameStats() {
    // The times and allocations are taken and reset together, so each call covers the frames since
    // the one before.
    std::vector<double> times = std::exchange(m_frameMilliseconds, {});
    // In sorted order the percentile and the maximum are found by position: of 200 frames, index
    // 198 is the 99th percentile and 199 the maximum.
    std::ranges::sort(times);
    // At least 1, so that the means are 0 and not a division by zero when no frame has run.
    const double frames = std::max<double>(1.0, static_cast<double>(times.size()));
    return {{"frames", static_cast<int>(times.size())},
            {"sim_ms_mean", std::accumulate(times.begin(), times.end(), 0.0) / frames},
            {"sim_ms_p99", times.empty() ? 0.0 : times[times.size() * 99 / 100]},
            {"sim_ms_max", times.empty() ? 0.0 : times.back()},
            {"allocations_per_frame", static_cast<double>(std::exchange(m_allocations, 0)) / frames}};
}

void Driver::HandleLog(const LogEntry& entry) {
    const auto announces = [&](const std::string& text) { return entry.text.find(text) != std::string::npos; };
    // An expected entry is neither printed nor counted nor kept, whatever its type. A part of its
    // text is enough for a match.
    if (std::ranges::any_of(m_expectedErrors, announces)) return;

    if (m_options.verbose || entry.type != LogType::Info) Log::Print(entry);
    if (entry.IsError()) ++m_errorCount;
    if (entry.type == LogType::Warning) m_warnings.push_back(entry.text);
}

void Driver::RunScriptFile(const std::string& path) {
    m_script.Run(ReadProjectFile(path), path);
}

bool Driver::Run() {
    bool completed = false;
    try {
        const std::filesystem::directory_iterator folder(ProjectFolder() + "/tools/playtest/lua");
        // A folder is listed in no fixed order; the set sorts the paths, so the helper scripts run
        // in the same order every time.
        for (const auto& file : std::set<std::filesystem::path>(begin(folder), end(folder))) RunScriptFile(file);
        Scenes::Load(FIRST_SCENE);
        RunFrames(2);
        RunScriptFile(m_options.script);
        completed = true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Failed at {:.2f} s: {}\n", Time::UnscaledNow(), error.what());
    }

    // To the game an unknown sound is only silent.
    for (const Name name : Mixer::Get().MissingNames()) Log::Error("There is no sound \"{}\" in the content", name);
    // The runtime ends before the count is read, so that errors logged while it shuts down fail
    // the run too.
    m_runtime.reset();
    if (m_errorCount > 0) fmt::print(stderr, "Failed: the game logged {} errors\n", m_errorCount);
    return completed && m_errorCount == 0;
}

}
