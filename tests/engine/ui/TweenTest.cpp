/*
 * Steps tweens through frames of known length and compares the value reached with one worked out
 * by hand.
 */
#include "engine/ui/Tween.h"

#include "UITest.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {
namespace {

using TweenTest = UITest;

TEST_F(TweenTest, WaitsOutItsDelayFollowsItsCurveAndReports) {
    GameObject& object = GameObject::Create("Mover");
    std::string log;
    Tween& tween = Tween::Move(object, {8, 0, 0}, 1.0f).SetDelay(0.5f).SetCurve({{{0, 0}, {0.5f, 0.25f}, {1, 1}}});
    tween.Started.Add(nullptr, [&] { log += "started "; });
    tween.Completed.Add(nullptr, [&] { log += "completed"; });

    Tick(1, 0.25f);
    EXPECT_EQ(log, "");
    // Four ticks make one second; less the delay, half the duration has run, where the curve gives
    // 0.25, and 0.25 of 8 is 2.
    Tick(3, 0.25f);
    EXPECT_FLOAT_EQ(object.Position().x, 2.0f);
    Tick(9, 0.25f);
    EXPECT_EQ(object.Position().x, 8.0f);
    EXPECT_EQ(log, "started completed");
}

TEST_F(TweenTest, LoopsGoBackAndForthAndDieWithTheirTarget) {
    GameObject& object = GameObject::Create("Pulse");
    const Ref endless = Tween::Scale(object, Vec3(3.0f), 1.0f).SetLoop(Tween::Loop::PingPong, Tween::ENDLESS);
    // These 85 ticks make 21.25 seconds, so the scale is a quarter into its 22nd pass, which runs
    // backwards: 3 - 0.25 * 2 = 2.5. A forward pass would give 1.5.
    Tick(4 * 21 + 1, 0.25f);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 2.5f);

    Destroy(object);
    Tick(2);
    EXPECT_FALSE(endless);
}

TEST_F(TweenTest, FadesTheGroupElseTheGraphicsAndNeedsNoTime) {
    Show(R"(ui.node "Grouped" { CanvasGroup {}, ui.image "Kept" {} }, ui.node "Plain" { ui.image "Faded" {} })");
    // With time stopped, only a tween of no duration can still finish.
    Time::SetScale(0.0f);
    Tween::Alpha(Node("Grouped"), 0.0f, 0.0f);
    Tween::Alpha(Node("Plain"), 0.0f, 0.0f);
    Tick();
    EXPECT_EQ(Get<CanvasGroup>("Grouped").Alpha(), 0.0f);
    EXPECT_EQ(Get<Graphic>("Kept").GetColor().a, 1.0f);
    EXPECT_EQ(Get<Graphic>("Faded").GetColor().a, 0.0f);
}

}
}
