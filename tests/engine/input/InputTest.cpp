/*
 * Feeds raw device events into Input and checks what buttons and axes report frame by frame.
 * Events sent between two Ticks are taken together by the next one, so the place of each Tick
 * decides the result.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ATapWithinOneFrameIsPressedForAWholeFrameAndReleasedInTheNext) {
    // Input has to work in a paused game, so the test runs with scaled time stopped.
    Time::SetScale(0.0f);
    Devices::Key(Input::KeyOf("Interact"), true);
    Devices::Key(Input::KeyOf("Interact"), false);
    Tick();
    EXPECT_TRUE(Input::Pressed("Interact") && Input::Held("Interact"));
    Tick();
    EXPECT_TRUE(Input::Released("Interact") && !Input::Held("Interact"));
    Tick();
    EXPECT_FALSE(Input::Released("Interact"));
}

TEST_F(InputTest, AKeyAxisEasesInAndSettlesAtExactlyZero) {
    Devices::Key("A", true);
    Tick();
    EXPECT_EQ(Input::AxisRaw("Horizontal"), -1.0f);
    // The raw axis jumps to -1 at once, while the smoothed one is still on its way.
    EXPECT_THAT(Input::Axis("Horizontal"), testing::AllOf(testing::Lt(0.0f), testing::Gt(-1.0f)));
    Devices::Key("A", false);
    RunFor(0.5f);
    // Exact equality, since a tiny remainder would count as movement.
    EXPECT_EQ(Input::Axis("Horizontal"), 0.0f);
}

TEST_F(InputTest, AMouseAxisIsTheMovementOfThisFrameAlone) {
    Devices::MouseMoveBy({8, 2});
    Devices::MouseMoveBy({12, 0});
    Tick();
    EXPECT_EQ(Input::Axis("Mouse X"), Input::AxisRaw("Mouse X"));
    EXPECT_GT(Input::Axis("Mouse X"), 0.0f);
    EXPECT_LT(Input::Axis("Mouse Y"), 0.0f) << "the axis counts up, the screen down";
    // The first frame summed 8 + 12 = 20 units, so 10 units must give half, with nothing carried
    // over or smoothed.
    const float moved = Input::Axis("Mouse X");
    Devices::MouseMoveBy({10, 0});
    Tick();
    EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), moved / 2.0f);
    Tick();
    EXPECT_EQ(Input::Axis("Mouse X"), 0.0f);
}

TEST_F(InputTest, TypedKeysPressNothingEvenWhenTheFieldIsLeftWithOneStillDown) {
    Input::SetTextEntry(true);
    Devices::Key(Input::KeyOf("Inventory"), true);
    Devices::Key("W", true);
    Tick();
    EXPECT_FALSE(Input::Held("Inventory"));
    EXPECT_EQ(Input::AxisRaw("Vertical"), 0.0f);
    Input::SetTextEntry(false);
    // Both keys are still down here; leaving the field must not turn an old key press into a new
    // one.
    Tick();
    EXPECT_FALSE(Input::Pressed("Inventory"));
}

TEST_F(InputTest, RemoteActionsKeepWhatWasWrittenAndWrongNamesAreErrors) {
    Input::SetConfiguration("Mobile");
    Input::SetRemoteButton("Mobile", "Attack", true, true);
    Input::SetRemoteAxis("Mobile", "Vertical", 0.3f, 1.0f);
    // Written values stay until written again, so even Pressed holds after three frames, unlike a
    // key's.
    Tick(3);
    EXPECT_TRUE(Input::Pressed("Attack"));
    EXPECT_EQ(Input::Axis("Vertical"), 0.3f);

    // The expected error is announced before the call that raises it. Vertical exists, but as an
    // axis.
    ExpectError("has no button \"Vertical\"");
    Input::Held("Vertical");
    ExpectError("is not remote");
    Input::SetRemoteButton("KeyboardAndMouse", "Attack", true, true);
}

}
