#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "Driver.h"
#include "Functions.h"

namespace Velmorian {

namespace {

/// Beside the scripts: one line "run hash" for each run that pins its state, sorted, so that merges are easy.
constexpr const char* PINS_FILE = "pinned_states.txt";
constexpr const char* RENEW_VARIABLE = "VELMORIAN_RENEW_PINS";

// The rules repeat exactly on both processors that the game is built for (engine/math/Trigonometry.h says how); on
// another, the maths library may round otherwise.
#if defined(__x86_64__) || defined(__aarch64__)
constexpr bool PINNED_HERE = true;
#else
constexpr bool PINNED_HERE = false;
#endif

/// The script's name and the options of its run, as ctest names the test, and the stage of a run_again().
std::string RunName(const DriverOptions& options) {
    std::string name = std::filesystem::path(options.script).stem().string();
    if (options.touch) name += "_touch";
    if (options.framesPerSecond != DriverOptions().framesPerSecond)
        name += fmt::format("_fps_{}", options.framesPerSecond);
    if (options.seed != DriverOptions().seed) name += fmt::format("_seed_{}", options.seed);
    if (options.size != DriverOptions().size) name += fmt::format("_size_{}x{}", options.size.x, options.size.y);
    if (!options.stage.empty()) name += "/" + options.stage;
    return name;
}

std::map<std::string, std::string> ReadPins(std::istream& in) {
    std::map<std::string, std::string> pins;
    std::string run, hash;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream(line) >> run >> hash;
        pins[run] = hash;
    }
    return pins;
}

/// Several runs renew at once under ctest, so the file is rewritten under a lock.
void RenewPin(const std::filesystem::path& path, const std::string& run, const std::string& hash) {
    // On the folder, as the file itself is replaced.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (lock < 0 || flock(lock, LOCK_EX) != 0) throw std::runtime_error("cannot lock " + path.string());
    std::map<std::string, std::string> pins;
    if (std::ifstream in(path); in) pins = ReadPins(in);
    pins[run] = hash;
    const std::filesystem::path temporary = path.string() + ".new";
    {
        std::ofstream out(temporary);
        out << "# The state_hash() of runs of these scripts, which only a change meant to alter play may change.\n"
               "# Renew them with ./check renew-pins.\n";
        for (const auto& [name, value] : pins) out << name << ' ' << value << '\n';
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
    flock(lock, LOCK_UN);
    close(lock);
}

/// Compares the simulation with the state pinned for this run, or pins it anew when asked to.
void PinState(const DriverOptions& options) {
    const std::filesystem::path path = std::filesystem::path(options.script).parent_path() / PINS_FILE;
    const std::string run = RunName(options), hash = StateHash();
    if (std::getenv(RENEW_VARIABLE)) return RenewPin(path, run, hash);
    if (!PINNED_HERE) return;
    std::ifstream in(path);
    const std::map<std::string, std::string> pins = ReadPins(in);
    const auto pinned = pins.find(run);
    if (pinned != pins.end() && pinned->second == hash) return;
    throw std::runtime_error(fmt::format(
        "{}: the state of \"{}\" is {}, and {} is pinned. If the change means to alter play, renew the pins with "
        "./check renew-pins and commit {}.",
        path.string(), run, hash, pinned != pins.end() ? pinned->second : "nothing", PINS_FILE));
}

}

void BindPinFunctions(Driver& driver) {
    driver.BindAction("pin_state", [&driver](const Data&) { PinState(driver.Options()); });
}

}
