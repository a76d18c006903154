/*
 * Runs UI widgets and tweens built from small Lua scenes for a set stretch of game time, then
 * compares positions, rotations and active flags with the values worked out from their speed,
 * amount and duration.
 */
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/TweenComponents.h"
#include "game/ui/framework/UIScrollingText.h"
#include "support/EngineTest.h"

namespace Velmorian {
namespace {

using WidgetsTest = GameTest;

TEST_F(WidgetsTest, MarqueeMovesOnlyTextThatIsTooWideAndComesRound) {
    GameObject& canvas = Spawn(R"(local ui = require "lib/ui"
        return ui.canvas { ui.marquee { width = 100, height = 30, speed = 100, delay = 1 } })");
    auto& marquee = *canvas.GetComponentInChildren<UIScrollingText>();
    const auto& line = *canvas.FindDescendant("Line")->GetComponent<RectTransform>();
    marquee.SetText("Fits");
    RunFor(2.0f);
    EXPECT_EQ(line.AnchoredPosition().x, 0.0f);

    marquee.SetText("Far too long for its place");
    RunFor(1.5f);
    // One second of the 1.5 is the delay, so the line moves for 0.5 s at 100 units a second, to
    // -50. The tolerance covers whole frames.
    EXPECT_NEAR(line.AnchoredPosition().x, -50.0f, 4.0f);
    // The copy's left edge divided by the speed gives the seconds the line needs to come round.
    // The exact zero after it means the line was set back, not merely scrolled near its start.
    RunFor(canvas.FindDescendant("Copy")->GetComponent<RectTransform>()->RectInParent().min.x / 100.0f);
    EXPECT_EQ(line.AnchoredPosition().x, 0.0f);
}

TEST_F(WidgetsTest, ReversedMoveReturnsAndRaisesItsOwnEvent) {
    GameObject& panel = Spawn(R"(return object "Panel" {
        RectTransform {},
        LTMoveByUI { amount = { 30, 0 }, time = 0.2, playOnStart = true, onCompleteReversed = call("Flag", "SetActive", false) },
        object "Flag" {} })");
    RunFor(0.5f);
    EXPECT_EQ(panel.GetComponent<RectTransform>()->AnchoredPosition().x, 30.0f);
    // The forward run has ended by now, and the flag still being active shows that it doesn't
    // raise the reversed event.
    EXPECT_TRUE(panel.Find("Flag")->IsActive());

    panel.SendMessage("PlayTweenReversed");
    RunFor(0.5f);
    EXPECT_EQ(panel.GetComponent<RectTransform>()->AnchoredPosition().x, 0.0f);
    EXPECT_FALSE(panel.Find("Flag")->IsActive());
}

TEST_F(WidgetsTest, LoopCountZeroIsEndlessOnlyWhenAsked) {
    const std::pair<const char*, float> yawAfterTenAndAQuarterPasses[] = {{"", 80.0f},
                                                                          {"pingPongLoop = true", 20.0f},
                                                                          {"pingPongLoop = true, loopCount = 2", 0.0f},
                                                                          {"loopClamp = true", 20.0f}};
    for (const auto& [loop, yaw] : yawAfterTenAndAQuarterPasses) {
        // Doubled braces come out of fmt as single ones. Only the last pair is a placeholder, and
        // it takes the loop options, which are empty in the first case.
        GameObject& wheel = Spawn(fmt::format("return object 'Wheel' {{ LTRotateBy {{ axis = {{ 0, 1, 0 }}, amount = "
                                              "80, time = 1, playOnStart = true, {} }} }}",
                                              loop));
        // 41 steps of 0.25 s make 10.25 passes of one second. A single run rests at 80, an endless
        // ping-pong is a quarter into a forward pass at 20, two ping-pong passes end back at 0,
        // and a clamped loop starts again from 0 and is at 20.
        Tick(41, 0.25f);
        EXPECT_NEAR(YawOf(wheel.Forward()), yaw, 0.01f) << loop;
    }
}

}
}
