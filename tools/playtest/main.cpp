/*
 * Turns the command line into DriverOptions, binds the functions to a Driver and runs it. The exit
 * status is 0 when Run returns true, 1 when it returns false, and 2 when a std::exception reaches
 * main, bad usage included.
 */
#include <cstdio>

#include "Driver.h"
#include "Functions.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Folders.h"

using namespace Velmorian;

namespace {

constexpr const char* USAGE =
    "Usage: playtest SCRIPT.lua [--seed N] [--fps N] [--size WxH] [--touch] [--data-dir DIR] [--cloud-dir DIR] "
    "[--verbose]";

DriverOptions ReadOptions(CommandLine line) {
    DriverOptions options;
    // An absent option keeps the default that DriverOptions gave the field.
    options.seed = line.TakeInt("--seed").value_or(options.seed);
    options.framesPerSecond = line.TakeInt("--fps").value_or(options.framesPerSecond);
    options.size = line.TakeSize("--size").value_or(options.size);
    options.dataFolder = line.TakeText("--data-dir").value_or("");
    options.cloudFolder = line.TakeText("--cloud-dir").value_or("");
    options.stage = line.TakeText("--stage").value_or("");
    options.touch = line.TakeFlag("--touch");
    options.verbose = line.TakeFlag("--verbose");
    options.script = line.TakeOperand().value_or("");
    line.ExpectNothingElse();
    // A rate of 0 or below is refused here, so --fps 0 ends in the usage text and status 2.
    if (options.script.empty() || options.framesPerSecond < 1) throw std::invalid_argument(USAGE);
    return options;
}

}

int main(int argc, char** argv) {
    // Must come before any other operation on stdout.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        CommandLine line(argc, argv);
        // Yields 0 when the text was written and 1 when puts fails.
        if (line.TakeFlag("--help")) return std::puts(USAGE) < 0;

        DriverOptions options = ReadOptions(std::move(line));
        // Declared before driver, so it is destroyed after it, even when Run throws.
        const TemporaryFolder temporary;
        if (options.dataFolder.empty()) options.dataFolder = temporary.Path();

        Driver driver(std::move(options));
        BindAllFunctions(driver);
        return driver.Run() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 2;
    }
}
