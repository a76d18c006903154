#include "Driver.h"
#include "Functions.h"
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
    animator.SetSpeed(0.0f);
    animator.Play("Pose", 0, arguments[2].Float());
}

}

void BindPoseFunctions(Driver& driver) {
    driver.BindAction("place_pose", [&driver](const Data& arguments) { PlacePose(driver, arguments); });
    driver.BindAction("clear_poses", [](const Data&) {
        for (GameObject* figure : Scenes::FindAllWithTag(POSED)) DestroyNow(figure);
    });
}

}
