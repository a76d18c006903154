#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Driver.h"
#include "Functions.h"
#include "engine/object/Scenes.h"
#include "engine/platform/Folders.h"

namespace Velmorian {

namespace {

double ResidentMegabytes() {
    double total = 0.0;
    double resident = 0.0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The components of all scenes, active or not, as far as their roots are active.
int LiveComponentCount() {
    std::size_t count = 0;
    for (const GameObject* root : Scenes::ActiveRoots())
        count += root->GetComponentsInChildren<Component>(Inactive::Include).size();
    return static_cast<int>(count);
}

/// Assets and the components of all scenes.
int LiveObjectCount() {
    return static_cast<int>(Assets::All().size()) + LiveComponentCount();
}

std::string LinkTarget(const char* link) {
    std::error_code error;
    return std::filesystem::read_symlink(link, error).string();
}

/// The command that starts this program anew. Under a user-mode emulator, /proc/self/exe names the emulated program and
/// the thread's link the emulator that runs it: the program is not one for this processor, so the emulator starts it.
std::vector<std::string> ThisProgram() {
    const std::string program = LinkTarget("/proc/self/exe");
    const std::string runner = LinkTarget("/proc/thread-self/exe");
    if (!program.empty() && !runner.empty() && runner != program) return {runner, program};
    return {"/proc/self/exe"};
}

/// Runs the same script on the same data folder in a new process, as a player who quits and comes back; or on
/// another data folder, as the same player on a second device, who shares the account.
void RunAgain(const DriverOptions& options, const std::string& stage, const std::string& dataFolder) {
    std::vector<std::string> words = ThisProgram();
    words.insert(words.end(),
                 {options.script, "--stage", stage, "--data-dir", dataFolder.empty() ? options.dataFolder : dataFolder,
                  "--cloud-dir", options.cloudFolder.empty() ? options.dataFolder + "/Cloud" : options.cloudFolder,
                  "--seed", std::to_string(options.seed), "--fps", std::to_string(options.framesPerSecond), "--size",
                  fmt::format("{}x{}", options.size.x, options.size.y)});
    if (options.touch) words.push_back("--touch");
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::fflush(stdout);
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0) waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error("the stage \"" + stage + "\" failed");
}

}

void BindSessionFunctions(Driver& driver) {
    driver.BindAction("wait", [&driver](const Data& arguments) { driver.RunFor(arguments[0].Float()); });
    driver.BindAction("wait_frames", [&driver](const Data& arguments) { driver.RunFrames(arguments[0].Int()); });
    driver.BindAction("expect_error", [&driver](const Data& arguments) { driver.ExpectError(arguments[0].Text()); });
    driver.BindAction("run_again", [&driver](const Data& arguments) {
        RunAgain(driver.Options(), arguments[0].Text(), arguments.Items().size() > 1 ? arguments[1].Text() : "");
    });

    driver.Bind("now", [](const Data&) { return Time::UnscaledNow(); });
    driver.Bind("scene", [](const Data&) { return Scenes::ActiveName(); });
    driver.Bind("has_quit", [&driver](const Data&) { return driver.GetRuntime().IsQuitting(); });
    driver.Bind("warnings", [&driver](const Data&) {
        return Data::FromList({driver.Warnings().begin(), driver.Warnings().end()});
    });
    driver.Bind("frame_stats", [&driver](const Data&) {
        Data::Fields stats = driver.TakeFrameStats();
        stats.emplace_back("rss_mb", ResidentMegabytes());
        return Data::FromFields(std::move(stats));
    });
    driver.Bind("live_objects", [](const Data&) { return LiveObjectCount(); });
    // Without the assets, which are made on first use and kept, as a sound the first time that it plays.
    driver.Bind("live_components", [](const Data&) { return LiveComponentCount(); });
    driver.Bind("getenv", [](const Data& arguments) {
        const char* value = std::getenv(arguments[0].Text().c_str());
        return value ? Data(value) : Data();
    });
    driver.Bind("read_beside_script", [&driver](const Data& arguments) {
        return ReadProjectFile(std::filesystem::path(driver.Options().script).parent_path() / arguments[0].Text());
    });
}

}
