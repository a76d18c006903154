/*
 * Checks the poses an Animator writes: blends, curves, layers, root motion, inverse kinematics and
 * the recorder. The tests build small controllers in Lua or put real clips on a humanoid or horse
 * skeleton, tick the engine, and compare object transforms with values worked out by hand or with
 * a second animator playing a plainer clip. The three helper components take what the animator
 * hands out: a property value, the root motion, and the call in which goals are set. They must be
 * registered before a spawned text can name them, which the fixture's constructor does.
 */
#include "AnimatorFixture.h"
#include "engine/animation/AimIK.h"
#include "engine/animation/IAnimatable.h"
#include "engine/animation/LookAtIK.h"

using namespace AnimatorTesting;

namespace {

class Lamp final : public Component, public IAnimatable {
public:
    bool Animate(Name property, const Vec4& value) override {
        glow = value.x;
        return property == "glow";
    }

    float glow = 0.0f;
};

class MotionHandler final : public Component, public IRootMotionHandler {
public:
    // Only sums the offered motion and never applies it, so the owner must stay where it was.
    void OnAnimatorMove() override { offered += GetComponent<Animator>()->DeltaPosition(); }

    Vec3 offered;
};

class Reacher final : public Component, public IAnimatorIKHandler {
public:
    // Runs on the body, while the animator sits on a child. The look-at point is ten times as far
    // out as the hand's, at (3, 13, 3.5), so the head has to turn steeply upwards.
    void OnAnimatorIK(int) override {
        Animator& animator = *GetComponentInChildren<Animator>();
        animator.SetIKGoal(IKGoal::RightHand, {point, {}, 1.0f, 0.0f});
        animator.SetLookAtPosition(point * 10.0f);
        animator.SetLookAtWeight(1.0f);
    }

    Vec3 point{0.3f, 1.3f, 0.35f};
};

class PoseTest : public AnimatorFixture {
protected:
    PoseTest() { RegisterClasses<Lamp, MotionHandler, Reacher>(); }

    // The skeleton's objects are appended straight after `more`, so a non-empty `more` has to end
    // with a comma to remain valid Lua.
    Animator& Person(const std::string& layers, const std::string& more = "") {
        return Make(layers, more + R"(require("lib/skeletons/humanoid"):objects())");
    }
    // The layer asks for the IK pass, on which OnAnimatorIK depends.
    static std::string Only(const std::string& clip) {
        return "A.layer 'Base' { ikPass = true, A.state 'Only' { 'clips/" + clip + "' } }";
    }
    static GameObject& Bone(const Animator& animator, std::string_view name) {
        return *animator.Owner().FindDescendant(name);
    }
    static float AngleOff(const GameObject& sight, const GameObject& target) {
        return Angle(sight.Forward(), target.Position() - sight.Position());
    }
};

}

TEST_F(PoseTest, BlendsFollowTheirParameters) {
    // Outside its outermost points the blend holds the end value: -1 gives 0 and 9 gives 50.
    // Between points it is linear, so X = 2 lies halfway from 1 to 3 and gives (10 + 50) / 2 = 30.
    Animator& line =
        Make(R"(A.layer "Base" { A.state "S" { A.blend("X", { [0] = at(0), [1] = at(10), [3] = at(50) }) } })");
    // At (1, 1) the clips for 10 and 100 share the weight equally, which gives 55. At (0, -1)
    // there is no clip on that side, and the centre's 0 remains.
    Animator& plane = Make(R"(A.layer "Base" { A.state "S" {
      A.blend2d("X", "Y", { { 0, 0, at(0) }, { 1, 0, at(10) }, { -1, 0, at(-10) }, { 0, 1, at(100) } }) } })");
    const struct {
        Animator& animator;
        float x, y, expected;
    } cases[] = {{line, -1, 0, 0},   {line, 0.25f, 0, 2.5f}, {line, 2, 0, 30},  {line, 9, 0, 50},
                 {plane, 0, 1, 100}, {plane, -0.5f, 0, -5},  {plane, 1, 1, 55}, {plane, 0, -1, 0}};
    for (const auto& [animator, x, y, expected] : cases) {
        animator.SetFloat("X", x);
        animator.SetFloat("Y", y);
        Tick();
        EXPECT_NEAR(BoxX(animator), expected, 1e-3f) << x << ", " << y;
    }
}

TEST_F(PoseTest, DampedWritesDoNotDependOnTheFrameRate) {
    Animator& animator = Make(R"(A.layer "Base" { A.state "S" {} })");
    // One step of 0.2 s and ten of 0.02 s cover the same time, equal to the damping time, so both
    // must arrive at 1 - 1/e, about 0.632.
    animator.SetFloat("Once", 1.0f, 0.2f, 0.2f);
    for (int i = 0; i < 10; ++i) animator.SetFloat("Often", 1.0f, 0.2f, 0.02f);
    EXPECT_NEAR(animator.GetFloat("Once"), 0.632f, 1e-3f);
    EXPECT_NEAR(animator.GetFloat("Often"), 0.632f, 1e-3f);
}

TEST_F(PoseTest, CurvesBlendAcrossStatesAndLayersWithTheirDefault) {
    Animator& animator = Make(R"(
      A.layer "Base" { A.state "With" { at(0, { { name = "Weight", keys = { { 0, 0 } } } }) }, A.state "Without" { at(8) },
                       A.go("With", "Without", "Go", { blend = 0.2 }) },
      A.layer "Unconcerned" { weight = 0.5, A.state "S" { at(4) } },
      A.layer "Upper" { weight = 0, A.state "S" { at(0, { { name = "Weight", keys = { { 0, 5 } } } }) } })",
                              "", "Weight = 1");
    Tick();
    EXPECT_EQ(animator.GetFloat("Weight"), 0.0f);
    // The second layer pulls the box half of the way from 0 to 4. It has no Weight curve, so it
    // leaves the parameter alone.
    EXPECT_FLOAT_EQ(BoxX(animator), 2.0f);

    animator.SetTrigger("Go");
    Tick(1, 0.1f);
    // Halfway through the fade, the curve's 0 mixes with the parameter's default of 1, which
    // stands in for the state without a curve.
    EXPECT_NEAR(animator.GetFloat("Weight"), 0.5f, 1e-4f);
    animator.SetLayerWeight(2, 0.25f);
    Tick(2, 0.1f);
    // The fade is over, so the base layer gives the default 1, and the upper layer moves it a
    // quarter of the way to 5: 1 + 0.25 * 4 = 2.
    EXPECT_NEAR(animator.GetFloat("Weight"), 2.0f, 1e-4f);
}

TEST_F(PoseTest, WhatHasNoTrackKeepsItsValueAndPropertiesRunOnUnscaledTime) {
    GameObject& lamp = Spawn(R"(local A = require "lib/animator"
      return object "Lamp" { scale = 3, Lamp {}, Animator { unscaledTime = true, controller = AnimatorController { layers = {
        A.layer "Base" { A.state "On" { AnimationClip { tracks = {
          { property = "Lamp.glow", linear = true, keys = { { 0, 0 }, { 1, 8 } } },
          { property = "rotation", linear = true, keys = { { 0, 0, 0, 0 }, { 1, 0, 400, 0 } } } } } },
          A.state "Empty" {}, A.go("On", "Empty") } } } } })");
    // With the game's time stopped, only an animator on unscaled time can advance.
    Time::SetScale(0.0f);
    Tick(5, 0.1f);
    EXPECT_NEAR(lamp.GetComponent<Lamp>()->glow, 4.0f, 1e-3f);
    // Half of 400 degrees is 200, or -160 as a yaw. Were the key first reduced to 40 degrees, this
    // would be 20 instead.
    EXPECT_NEAR(YawOf(lamp.Forward()), -160.0f, 0.1f);
    // Long enough to pass into the empty state, which has no tracks, so the last rotation of 400
    // degrees, a yaw of 40, must stay.
    Tick(20, 0.1f);
    EXPECT_NEAR(YawOf(lamp.Forward()), 40.0f, 0.1f);
    EXPECT_EQ(lamp.LocalScale(), Vec3(3.0f));
}

TEST_F(PoseTest, ADestroyedBoneIsLetGoAndTheOthersAreStillWritten) {
    Animator& animator = Make(R"(A.layer "Base" { A.state "S" { AnimationClip { tracks = {
      { path = "Box", property = "position", keys = { { 0, 2, 0, 0 } } },
      { path = "Lid", property = "position", keys = { { 0, 3, 0, 0 } } } } } } })",
                              R"(object "Lid" {})");
    Tick();
    DestroyNow(animator.Owner().Find("Lid"));
    // Clears what the first tick wrote. Otherwise the box would still be at 2 even if the animator
    // had stopped writing it.
    animator.Owner().Find("Box")->SetLocalPosition({});
    Tick(2);
    EXPECT_EQ(BoxX(animator), 2.0f);
}

TEST_F(PoseTest, AMaskedLayerKeepsItsFacingAndLeavesTheLegs) {
    Animator& layered =
        Person(Only("bow/run_l") + R"(, A.layer "Upper" { mask = "Spine", A.state "S" { "clips/bow/hold" } })");
    Animator& legs = Person(Only("bow/run_l"));
    Animator& arms = Person(Only("bow/hold"));
    RunFor(0.4f);
    // The feet must match the run alone, while the bow must match the hold alone in world
    // rotation, although the spine hangs from hips that the run is turning.
    EXPECT_LT(Distance(Bone(layered, "LeftFoot").Position(), Bone(legs, "LeftFoot").Position()), 1e-3f);
    EXPECT_LT(Angle(Bone(layered, "BowSocket").Rotation(), Bone(arms, "BowSocket").Rotation()), 0.5f);
}

TEST_F(PoseTest, RootMotionIsTheSameAtAnyFrameRateAndScalesWithSpeed) {
    // Half a circle at 2 m/s and 70 degrees a second.
    const float seconds = 180.0f / 70.0f, diameter = 4.0f / (70.0f * DEG_TO_RAD);
    for (const auto& [frames, speed] : {std::pair(400, 1.0f), std::pair(30, 1.0f), std::pair(60, 0.5f)}) {
        Animator& horse = Make(Only("horse/walk_right"));
        horse.SetSpeed(speed);
        // At half speed the same half circle takes twice the time, so the frame time is divided by
        // the speed: 60 frames of about 0.086 s instead of 30.
        Tick(frames, seconds / speed / float(frames));
        // Half a turn to the right ends one diameter to the side, 4 / 1.222 or about 3.27, facing
        // back.
        EXPECT_LT(Distance(horse.Owner().Position(), {diameter, 0.0f, 0.0f}), 0.02f) << frames;
        EXPECT_LT(Angle(horse.Owner().Forward(), -FORWARD), 0.5f);
    }
}

TEST_F(PoseTest, AHandlerTakesOverRootMotionAndAMoverCarriesAChildModel) {
    Animator& handled = Make(Only("swim/dive"), "MotionHandler {}");
    Spawn(R"(return object "Floor" { BoxCollider { center = { 0, -0.5, 0 }, size = { 40, 1, 40 } } })");
    GameObject& body =
        Spawn(R"(return object "Body" { position = { 0, 1, 0 }, rotation = { 0, 90, 0 }, CharacterMover {} })");
    Animator& model = Make(Only("explore/run"));
    // Keeping the local pose puts the model at the body's origin with the body's heading, so its
    // forward run carries the body along +x.
    model.Owner().SetParent(&body, Keep::LocalPose);
    Tick(60);

    EXPECT_NEAR(handled.GetComponent<MotionHandler>()->offered.y, -1.5f, 0.01f);
    EXPECT_EQ(handled.Owner().Position(), Vec3());
    // The body starts one unit above the floor, so arriving at y = 0 also shows that it still
    // falls while root motion moves it.
    EXPECT_LT(Distance(body.Position(), {5.0f, 0.0f, 0.0f}), 0.1f);
    EXPECT_EQ(model.Owner().LocalPosition(), Vec3());
}

TEST_F(PoseTest, SolversAimByWeightAndNeverPileUp) {
    GameObject& target = Spawn(R"(return object "Target" { position = { 5, 4, 10 } })");
    Animator& archer = Person(Only("bow/hold"), "AimIK { aimTransform = ref 'BowSocket' },");
    Animator& watcher = Person(Only("explore/idle"), "LookAtIK {},");
    Tick();
    // Measured before a target is set, as the reference for the half weight further down.
    const float unaimed = AngleOff(Bone(archer, "BowSocket"), target);
    archer.GetComponent<AimIK>()->SetTarget(&target);
    watcher.GetComponent<LookAtIK>()->SetTarget(&target);
    Tick();
    EXPECT_LT(AngleOff(Bone(archer, "BowSocket"), target), 1.5f);
    EXPECT_LT(AngleOff(Bone(watcher, "Head"), target), 1.5f);

    archer.GetComponent<AimIK>()->SetWeight(0.5f);
    // Freezes the clip so that the angle depends on the solver alone. If each tick aimed from the
    // result of the last, ten half steps would leave about a thousandth of the angle instead of
    // half.
    archer.SetSpeed(0.0f);
    Tick(10);
    EXPECT_NEAR(AngleOff(Bone(archer, "BowSocket"), target), 0.5f * unaimed, 1.5f);

    archer.SetEnabled(false);
    // With the animator off there is no fresh pose to aim from, so the solver must leave this
    // rotation untouched.
    Bone(archer, "Chest").SetLocalRotation({});
    Tick();
    EXPECT_EQ(Bone(archer, "Chest").LocalRotation(), Quat());
}

TEST_F(PoseTest, TheIKPassReachesTheBodyFromAChildModel) {
    GameObject& body = Spawn(R"(return object "Body" { Reacher {} })");
    Animator& model = Person(Only("explore/idle"));
    model.Owner().SetParent(&body);
    Tick();
    const Vec3 point = body.GetComponent<Reacher>()->point;
    EXPECT_LT(Distance(Bone(model, "RightHand").Position(), point), 1e-3f);
    EXPECT_GT(model.HeadBone()->Forward().y, 0.7f);
}

TEST_F(PoseTest, GroundersSetFeetOnASlopeAndKeepASaddleLevel) {
    GameObject& slope = Spawn(R"(return object "Slope" { rotation = { 0, 0, 25 },
      BoxCollider { center = { 0, -0.5, 0 }, size = { 9, 1, 9 } } })");
    Animator& person = Person(Only("explore/idle"), "BipedIK {}, FootGrounder {},");
    // Turned by 90 degrees, the horse faces along the slope's incline, so its front and hind
    // hooves need different heights.
    Animator& horse = Make(Only("horse/idle"), R"(rotation = { 0, 90, 0 }, QuadrupedGrounder {},
                                                  require("lib/skeletons/quadruped").horse:objects())");
    Animator& rider = Person(Only("ride/idle"), "BipedIK {}, FootGrounder {},");
    rider.Owner().SetParent(&Bone(horse, "RiderLink"), Keep::LocalPose);
    // Puts the horse's solver behind the rider's in the order of enabling. The rider must still be
    // solved after the horse, since the horse moves the saddle.
    horse.GetComponent<IKSolver>()->SetEnabled(false);
    horse.GetComponent<IKSolver>()->SetEnabled(true);
    RunFor(1.0f);
    EXPECT_NEAR(rider.Owner().InverseTransformPoint(Bone(rider, "LeftToes").Position()).z, 0.2f, 0.01f)
        << "the feet stay in the stirrups, though the horse's solver was enabled last";
    // The collider's top is y = 0 in the slope's own space, so the height there is the distance
    // from the surface, whatever the tilt.
    for (const char* hoof : {"LeftFrontFoot", "RightHindFoot"})
        EXPECT_NEAR(slope.InverseTransformPoint(Bone(horse, hoof).Position()).y, 0.14f, 0.015f) << hoof;
    EXPECT_LT(Angle(Bone(horse, "RiderLink").Up(), UP), 0.5f);
    for (const char* foot : {"LeftFoot", "RightFoot"}) {
        EXPECT_NEAR(slope.InverseTransformPoint(Bone(person, foot).Position()).y, 0.09f, 0.015f) << foot;
        EXPECT_LT(Angle(Bone(person, foot).Up(), slope.Up()), 2.0f) << foot;
    }
}

TEST_F(PoseTest, TheRecorderKeepsTheLastFramesAndShowsOneInPlaceOfPlaying) {
    Animator& animator = Make(R"(A.layer "Base" { A.state "Slide" { AnimationClip { length = 4, tracks = {
      { path = "Box", property = "position", linear = true, keys = { { 0, 0, 0, 0 }, { 4, 40, 0, 0 } } } } } } })");
    animator.StartPlayback();
    EXPECT_EQ(animator.RecorderMode(), AnimatorRecorderMode::Offline) << "there is nothing to play back yet";

    animator.StartRecording(5);
    Tick(10, 0.1f);
    // The box slides 40 units in 4 s, so its position is ten times the clip's time.
    EXPECT_NEAR(BoxX(animator), 10.0f, 1e-3f);
    animator.StopRecording();
    // The ring keeps the last five frames, the oldest dropped.
    EXPECT_NEAR(animator.RecorderStartTime(), 0.6f, 1e-4f);
    EXPECT_NEAR(animator.RecorderStopTime(), 1.0f, 1e-4f);

    animator.StartPlayback();
    Tick(3, 0.1f);
    EXPECT_NEAR(BoxX(animator), 6.0f, 1e-3f) << "playback starts at the first kept frame and does not run on";
    // Times outside the recording are clamped to its ends. A time between frames is kept as asked
    // but shows the frame before it: 0.85 gives x = 8, not 8.5.
    for (const auto& [asked, shown, x] : {std::tuple{0.85f, 0.85f, 8.0f}, {5.0f, 1.0f, 10.0f}, {-1.0f, 0.6f, 6.0f}}) {
        animator.SetPlaybackTime(asked);
        Tick(1, 0.1f);
        EXPECT_NEAR(animator.PlaybackTime(), shown, 1e-4f) << asked;
        EXPECT_NEAR(BoxX(animator), x, 1e-3f) << asked;
    }

    animator.StopPlayback();
    Tick(1, 0.1f);
    EXPECT_NEAR(BoxX(animator), 11.0f, 1e-3f) << "play goes on from where recording left it";
}
