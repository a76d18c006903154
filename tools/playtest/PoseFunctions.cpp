/*
 * Lets a script set up animated figures, held still in one pose or moving to be timed, and clear
 * them away again. Every figure made here gets the same tag, which is all that clear_poses goes
 * by, so figures stay in the scene from call to call until it runs. Sources for the assets are
 * added under "posed/" while the program runs. Holding a pose lets the driver run frames, while
 * the timing loop calls the animation system directly and leaves the rest of a frame out.
 */
#include <chrono>

#include "Driver.h"
#include "Functions.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/Scenes.h"

namespace Velmorian {

namespace {

constexpr Name POSED = "Posed";

template <class T>
T& Require(const std::string& path) {
    T* found = Assets::Load<T>(path);
    if (!found) throw std::runtime_error("there is no \"" + path + "\" of that kind");
    return *found;
}

// The path holds the clip's name, so the first call for a clip adds the source and later calls
// find the asset already there.
AnimatorController& ControllerOf(const std::string& clip) {
    const std::string path = "posed/" + clip;
    if (!Assets::LoadObject(path))
        Assets::AddSource(path, "return AnimatorController { layers = { { name = 'Base', states = { { name = 'Pose', "
                                "motion = '" +
                                    clip + "' } } } } }");
    return Require<AnimatorController>(path);
}

/// The arguments are a template, a clip, a normalised time, a position and a yaw.
void PlacePose(Driver& driver, const Data& arguments) {
    GameObject& figure = Instantiate(Require<GameObject>(arguments[0].Text()),
                                     Reader(arguments[3], "position").As<Vec3>(), AngleAxis(arguments[4].Float(), UP));
    figure.SetTag(POSED);
    driver.RunUntil([&] { return figure.GetComponentInChildren<Animator>(); }, 1.0f, "the figure's animator");
    Animator& animator = *figure.GetComponentInChildren<Animator>();
    animator.SetController(&ControllerOf(arguments[1].Text()));
    // At speed zero the figure stays at the time that Play sets, however many frames follow.
    animator.SetSpeed(0.0f);
    // "Pose" must match the state named in ControllerOf; a time of 0.5 shows the middle of the
    // clip.
    animator.Play("Pose", 0, arguments[2].Float());
}

/// Milliseconds a frame for advancing and posing so many strafing figures, with every animator that already runs.
double TimePoses(Driver& driver, int count) {
    Assets::AddSource("posed/strafer", R"(local A = require "lib/animator"
      return object "Strafer" { require("lib/skeletons/humanoid"):objects(), Animator { applyRootMotion = false,
        controller = AnimatorController { layers = { A.layer "Base" { A.state "Move" { A.strafe "sword" } } } } } })");
    std::vector<GameObject*> hands;
    for (int i = 0; i < count; ++i) {
        GameObject& figure = Instantiate(Require<GameObject>("posed/strafer"));
        figure.SetTag(POSED);
        // Sine and cosine give each figure its own direction at the same strength: figure 0 gets
        // (0, 0.7), figure 1 about (0.59, 0.38).
        figure.GetComponent<Animator>()->SetFloat("MoveHorizontal", 0.7f * std::sin(float(i)));
        figure.GetComponent<Animator>()->SetFloat("MoveVertical", 0.7f * std::cos(float(i)));
        hands.push_back(figure.FindDescendant("RightHandSocket"));
    }
    // Run before the clock starts, so that the new figures' first frames are not timed.
    driver.RunFrames();

    constexpr int FRAMES = 1000;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < FRAMES; ++frame) {
        AnimationSystem::Get().Advance();
        AnimationSystem::Get().MoveBodies();
        AnimationSystem::Get().WritePoses();
        // World poses are worked out only when read, as a sword's trigger does.
        for (const GameObject* hand : hands) hand->WorldPose();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / FRAMES;
}

}

void BindPoseFunctions(Driver& driver) {
    driver.BindAction("place_pose", [&driver](const Data& arguments) { PlacePose(driver, arguments); });
    driver.Bind("time_poses", [&driver](const Data& arguments) { return TimePoses(driver, arguments[0].Int()); });
    driver.BindAction("clear_poses", [](const Data&) {
        for (GameObject* figure : Scenes::FindAllWithTag(POSED)) DestroyNow(figure);
    });
}

}
