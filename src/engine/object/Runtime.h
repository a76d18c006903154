#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// The points of a frame at which services run, in order. Pending start steps run before each but the first.
enum class Phase {
    Input,       ///< Devices have been sampled: deliver pointer events and results.
    FixedStep,   ///< Once per due physics step, after OnFixedUpdate.
    Contacts,    ///< Once a frame, even when no step was due.
    Update,      ///< After OnUpdate.
    Routines,    ///< After waits have resumed and delayed calls have fired.
    Animation,   ///< Animators advance and send their events.
    RootMotion,  ///< After the events, or a jump would be undone.
    Pose,        ///< Bones are written and IK runs; OnLateUpdate follows.
    Late,        ///< After OnLateUpdate: layout, particles, sound.
    Render,      ///< End-of-frame waits follow.
    EndOfFrame,  ///< The last hook; destruction and scene swaps follow.
    Count
};

struct RuntimeOptions {
    std::string contentFolder;
    std::string dataFolder;   ///< For saves and settings.
    std::string cloudFolder;  ///< Stands for the player's account on the games service; empty: beside the saves.
    std::uint64_t seed = 1;
    bool touch = false;  ///< Played by fingers; a mouse acts as one.
    bool sound = false;  ///< Open the sound device.
};

/// The base of an engine service that a Runtime owns, giving the service's own code a way to reach it.
template <class T>
class Service {
public:
    static T& Get() { return *static_cast<T*>(s_current); }
    static bool IsInstalled() { return s_current != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() { s_current = this; }
    ~Service() { s_current = nullptr; }

private:
    static inline Service* s_current = nullptr;
};

/// The running engine: clock, scenes, assets, input and services. One exists at a time, and nothing outlives it.
/// At its end the scenes go first, then the assets, then the services in reverse order.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    template <class T, class... Args>
    T& Install(Args&&... args) {
        auto service = std::make_shared<T>(std::forward<Args>(args)...);
        m_services.push_back(service);
        return *service;
    }
    /// Hooks of one phase run in the order in which they were added.
    void On(Phase phase, std::function<void()> hook);

    /// Runs one frame that covers so many unscaled seconds.
    void Tick(float seconds);

    static const RuntimeOptions& Options();
    /// For a service that is about to call components which may have been created in its own phase.
    static void RunPendingStarts();
    static void Quit(int exitStatus = 0);
    bool IsQuitting() const { return m_quitting; }
    int ExitStatus() const { return m_exitStatus; }

private:
    void Run(Phase phase);

    RuntimeOptions m_options;
    std::vector<std::shared_ptr<void>> m_services;
    std::array<std::vector<std::function<void()>>, static_cast<int>(Phase::Count)> m_hooks;
    bool m_quitting = false;
    int m_exitStatus = 0;
};

}
