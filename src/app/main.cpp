/*
 * Turns the command line into options, builds the engine from them and runs frames until the
 * runtime is quitting. Play keeps the log hook, window, runtime and graphics as locals, so they
 * are destroyed in reverse order, the graphics first and the log hook last. Each pass of its loop
 * begins a window frame, ticks the runtime with what that returned and ends the frame, while
 * drawing hangs on the runtime's render phase. A std::exception from any of this reaches main,
 * which prints it and returns 1.
 */
#include <cstdio>
#include <random>

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/object/Runtime.h"
#include "engine/object/Scenes.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/storage/Files.h"
#include "game/Game.h"

using namespace Engine;

namespace {

constexpr const char* TITLE = "Velmorian";
constexpr const char* USAGE = R"(Usage: velmorian [options]

  --fullscreen     fill the screen
  --size WxH       the window's size (1280x720)
  --touch          play with the on-screen controls; the mouse acts as a finger
  --data-dir DIR   keep saves and settings there
  --cloud-dir DIR  the folder that stands for the player's account on the games service (Cloud in the data folder)
  --verbose        print the whole log, not only warnings and errors
  --help           show this)";

struct Options {
    Window::Options window{.title = TITLE};
    bool touch = false;
    bool verbose = false;
    std::optional<std::string> dataFolder;
    std::string cloudFolder;
};

Options ReadOptions(CommandLine line) {
    Options options;
    options.window.fullscreen = line.TakeFlag("--fullscreen");
    options.window.size = line.TakeSize("--size").value_or(options.window.size);
    options.touch = line.TakeFlag("--touch");
    options.verbose = line.TakeFlag("--verbose");
    options.dataFolder = line.TakeText("--data-dir");
    options.cloudFolder = line.TakeText("--cloud-dir").value_or("");
    line.ExpectNothingElse();
    return options;
}

int Play(const Options& options) {
    const LogHook terminal([&options](const LogEntry& entry) {
        // Without --verbose, entries of type Info are dropped and those of the other types are
        // printed.
        if (options.verbose || entry.type != LogType::Info) Log::Print(entry);
    });
    Window window(options.window);
    // A touch device gets touch play even without --touch, and --data-dir takes the place of the
    // user folder named after the title.
    Runtime runtime({.contentFolder = ProjectFolder() + "/content",
                     .dataFolder = options.dataFolder ? *options.dataFolder : UserFolder(TITLE),
                     .cloudFolder = options.cloudFolder,
                     .seed = std::random_device()(),
                     .touch = options.touch || Window::IsTouchDevice(),
                     .sound = true});
    InstallServices(runtime);
    Velmorian::RegisterGame();

    Graphics graphics;
    RenderWorld::Get().TargetDue.Add(&graphics, &Graphics::DrawToTarget);
    // A capture draws a frame of its own before reading it back, and does not present it.
    RenderWorld::Get().CaptureDue.Add(&graphics, [&graphics](const std::string& path) {
        graphics.DrawFrame();
        WriteFile(path, graphics.ReadFrame().EncodePng());
    });
    runtime.On(Phase::Render, [&graphics] {
        graphics.DrawFrame();
        graphics.Present(Screen::WindowSize());
    });

    Scenes::Load(Velmorian::FIRST_SCENE);
    while (!runtime.IsQuitting()) {
        runtime.Tick(window.BeginFrame());
        window.EndFrame();
    }
    return runtime.ExitStatus();
}

}

int main(int argc, char** argv) {
    try {
        CommandLine line(argc, argv);
        // puts answers a negative number on failure, so the exit status is 0 when the text was
        // printed and 1 when it was not.
        if (line.TakeFlag("--help")) return std::puts(USAGE) < 0;
        return Play(ReadOptions(std::move(line)));
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmorian: {}\n", error.what());
        return 1;
    }
}
