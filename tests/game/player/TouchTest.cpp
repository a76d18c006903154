/*
 * Presses the touch controls with simulated fingers, or calls the adapter directly, and reads the
 * outcome through the ordinary Input queries. Control puts one control on the screen and has to
 * run before Finger, which looks it up to place the touch. Finger also runs one frame, so each of
 * its calls counts towards ramps and held frames.
 */
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/player/touch/MobileInputAdapter.h"
#include "support/EngineTest.h"

namespace Velmorian {
namespace {

// Adds up what two buttons report in each frame, so a press that lasted two frames would count
// twice.
struct ButtonReader : Component {
    void OnUpdate() override {
        presses += Input::Pressed("Skill_2") + Input::Pressed("AttackHold");
        heldFrames += Input::Held("Skill_2") + Input::Held("AttackHold");
        releases += Input::Released("Skill_2") + Input::Released("AttackHold");
    }
    int presses = 0;
    int heldFrames = 0;
    int releases = 0;
};

/// One control, 200 units square, in the middle of the screen.
class TouchTest : public GameTest {
protected:
    TouchTest() {
        Spawn(R"(return object "Adapter" { MobileInputAdapter {} })")
            .GetComponent<MobileInputAdapter>()
            ->SetEnabled(true);
    }

    void Control(const std::string& component) {
        // The inactive Mark serves as a flag that a control's callback can switch on.
        m_canvas = Spawn(R"(local ui = require "lib/ui"
            return ui.canvas { ui.node "Mark" { active = false }, ui.image "Control" { size = 200, blocks = true, )" +
                         component + "} }");
        Tick();
    }

    /// `local` is measured from the control's middle, with y up.
    void Finger(PointerEvent::Kind kind, Vec2 local) {
        const Vec2 pixels = m_canvas->Find("Control")->GetComponent<RectTransform>()->LocalToScreen(local);
        const Vec2 share = pixels / Vec2(Screen::Size());
        // The vertical share is turned over, because the device counts it from the opposite edge
        // to LocalToScreen.
        Devices::Finger(0, kind, {share.x, 1.0f - share.y});
        Tick();
    }

    static Vec2 Raw() { return {Input::AxisRaw("Horizontal"), Input::AxisRaw("Vertical")}; }

    using enum PointerEvent::Kind;
    Ref<GameObject> m_canvas;
};

// Two calls before the same frame merge into one press held for one frame. The attack adds three
// held frames, 1 + 3 = 4, but neither a press nor a release, and resetting the motion input does
// not end it.
TEST_F(TouchTest, ATapLastsOneFrameAndAHoldIsNeverAPress) {
    const auto& reader = GameObject::Create("Reader").AddComponent<ButtonReader>();
    MobileInputAdapter::UseSkill(2);
    MobileInputAdapter::UseSkill(2);
    Tick(3);
    EXPECT_EQ(reader.presses, 1);
    EXPECT_EQ(reader.heldFrames, 1);

    MobileInputAdapter::StartAttack();
    MobileInputAdapter::ResetMotionInput();
    Tick(3);
    MobileInputAdapter::EndAttack();
    Tick(3);
    EXPECT_EQ(reader.presses, 1);
    EXPECT_EQ(reader.heldFrames, 4);
    EXPECT_EQ(reader.releases, 0);
}

// Half the pad is 100 units, so the dead zone ends at 20 and the padding of 0.25 * 200 = 50 lets a
// finger stray as far as 150. Ten frames raise the axis to 0.5, and one frame the other way takes
// it to 0.45 without a jump. Past 150 the finger is dropped, and coming back does not pick it up
// again.
TEST_F(TouchTest, ThePadRampsLikeKeysAndLetsGoOfAStrayFinger) {
    Control("OnScreenDPAD { deadZone = 0.2, padding = { 0.25, 0.25 } }");
    Finger(Down, {19, -19});
    EXPECT_EQ(Raw(), Vec2(0, 0));
    Finger(Move, {21, 0});
    Tick(9);
    EXPECT_NEAR(Input::Axis("Horizontal"), 0.5f, 1e-3f);

    Finger(Move, {-149, 40});
    EXPECT_EQ(Raw(), Vec2(-1, 1));
    EXPECT_NEAR(Input::Axis("Horizontal"), 0.45f, 1e-3f);

    Finger(Move, {-151, 40});
    Finger(Move, {-50, 40});
    EXPECT_EQ(Raw(), Vec2(0, 0));
    RunFor(0.2f);
    EXPECT_EQ(Input::Axis("Horizontal"), 0.0f);
}

// The drag of -12 at a sensitivity of 0.5 gives -6, which stays while the finger rests. The raw
// axis shows just the sign, and the vertical part is left out. One unit past the edge at 100 ends
// the drag.
TEST_F(TouchTest, TheLookPadKeepsTheLastDragUntilTheFingerLeaves) {
    Control(R"(TouchPad { axesToUse = "OnlyHorizontal", sensitivity = { 0.5, 1 } })");
    Finger(Down, {0, 0});
    Finger(Move, {-12, 3});
    Tick(5);
    EXPECT_NEAR(Input::Axis("Mouse X"), -6.0f, 1e-3f);
    EXPECT_EQ(Input::AxisRaw("Mouse X"), -1.0f);
    EXPECT_EQ(Input::Axis("Mouse Y"), 0.0f);
    Finger(Move, {-101, 3});
    EXPECT_EQ(Input::Axis("Mouse X"), 0.0f);
}

TEST_F(TouchTest, OnlyALongEnoughSwipeTheRightWayCounts) {
    Control(
        R"(SwipeArea { axisOption = "OnlyVertical", minSwipeDistance = 50, swipeDown = call("Mark", "SetActive", true) })");
    // The first swipe is long but goes down by only 49 of the 50 needed, and the second goes up.
    // The mark is checked before each swipe, so neither of these may have set it; 51 downwards
    // does.
    for (const Vec2& end : {Vec2(90, -49), Vec2(0, 60), Vec2(0, -51)}) {
        EXPECT_FALSE(m_canvas->Find("Mark")->IsActive());
        Finger(Down, {0, 0});
        Finger(Move, end);
        Finger(Up, end);
    }
    EXPECT_TRUE(m_canvas->Find("Mark")->IsActive());
}

}
}
