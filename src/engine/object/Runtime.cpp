/*
 * Builds the engine's services, drives them one frame at a time and tears them down. Tick
 * alternates lifecycle steps with the hooks added through On, and leaves destruction and scene
 * swaps to the end of the frame. The destructor empties scenes, routines and assets while the
 * services that they may call are still installed.
 */
#include "engine/object/Runtime.h"

#include <stdexcept>

#include "engine/content/AssetLibrary.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/object/Clock.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/SceneSet.h"
#include "engine/object/Scheduler.h"
#include "engine/platform/Display.h"
#include "engine/platform/Memory.h"

namespace Engine {

namespace {

Runtime* g_runtime = nullptr;

}

Runtime::Runtime(RuntimeOptions options) : m_options(std::move(options)) {
    if (g_runtime) throw std::logic_error("Only one runtime can exist at a time");
    ReturnLargeBlocksWhenFreed();
    Random::Seed(m_options.seed);
    Install<Clock>();
    Install<Display>();
    Install<Lifecycle>();
    Install<Scheduler>();
    Install<SceneSet>();
    Install<AssetLibrary>(m_options.contentFolder);
    Install<InputSystem>();
    // Set last, so that a constructor that throws leaves no dangling pointer. While the services
    // are being constructed, Quit is therefore ignored and Options must not be called.
    g_runtime = this;
}

Runtime::~Runtime() {
    SceneSet::Get().DestroyEverything();
    Scheduler::Get().ReleaseAll();
    AssetLibrary::Get().DestroyAll();
    Lifecycle::Get().FreeEverything();
    // Hooks go before the services, as their captures may refer to them.
    m_hooks = {};
    while (!m_services.empty()) m_services.pop_back();
    g_runtime = nullptr;
}

void Runtime::On(Phase phase, std::function<void()> hook) {
    m_hooks[static_cast<int>(phase)].push_back(std::move(hook));
}

void Runtime::Tick(float seconds) {
    Lifecycle& lifecycle = Lifecycle::Get();
    const auto step = [&](Lifecycle::Step which) {
        lifecycle.RunPendingStarts();
        lifecycle.Run(which);
    };

    Clock::Get().Advance(seconds);
    InputSystem::Get().BeginFrame();
    Run(Phase::Input);

    while (Clock::Get().TakeFixedStep()) {
        step(Lifecycle::FixedUpdate);
        Run(Phase::FixedStep);
    }
    Run(Phase::Contacts);

    step(Lifecycle::Update);
    Run(Phase::Update);
    Scheduler::Get().ResumeWaits();
    for (const Phase phase : {Phase::Routines, Phase::Animation, Phase::RootMotion, Phase::Pose}) Run(phase);

    step(Lifecycle::LateUpdate);
    Run(Phase::Late);
    Run(Phase::Render);
    Scheduler::Get().ResumeEndOfFrameWaits();
    Run(Phase::EndOfFrame);

    lifecycle.FlushDestruction();
    SceneSet::Get().RunSwaps();
}

void Runtime::Run(Phase phase) {
    if (phase != Phase::Input) RunPendingStarts();
    // Each hook is guarded on its own, so an exception in one does not keep the later ones from
    // running.
    for (const auto& hook : m_hooks[static_cast<int>(phase)]) Guarded(nullptr, hook);
}

const RuntimeOptions& Runtime::Options() {
    return g_runtime->m_options;
}

void Runtime::RunPendingStarts() {
    Lifecycle::Get().RunPendingStarts();
}

void Runtime::Quit(int exitStatus) {
    if (!g_runtime) return;
    g_runtime->m_quitting = true;
    // A zero status does not clear an earlier failure: Quit(3) and then Quit() leaves 3, whereas
    // Quit(5) would replace it.
    if (exitStatus != 0) g_runtime->m_exitStatus = exitStatus;
}

}
