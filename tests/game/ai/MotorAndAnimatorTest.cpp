/*
 * Checks how a behaviour tree's movement and animation requests come out in the world. In most
 * motor tests a MoveTo or FaceTowards step drives a RuntimeAvatarMotor, which moves the body
 * itself or, under root motion, only writes its forwarded fields to the animator. The later tests
 * turn to the walking input and to RuntimeAvatarAnimator, which starts, stops and reports named
 * states and guides the gaze. Expected positions follow from speed times the simulated time, so
 * frame lengths and speeds belong together.
 */
#include "AITest.h"

#include "engine/physics/RigidBody.h"
#include "game/ai/frame/RuntimeAvatarAnimator.h"
#include "game/ai/frame/RuntimeAvatarMotor.h"

namespace Velmorian {
namespace {

// Walks are judged in two ways: "arrived" tells that the tree's step has finished, the position
// tells where the body really is. The two can differ, as a move that has nothing to do also
// finishes.
class MotorTest : public AITest {
protected:
    /// Walks to "goal", and then writes "arrived".
    Fighter PlaceWalker(std::string_view motorFields, Vec3 goal) {
        const Fighter walker = Place(fmt::format(R"(bandit("Walker", {{
            motor = RuntimeAvatarMotor {{ {}, forwardedParameters = {{
              {{ parameterName = "Sideways", motorField = "VelocityX" }},
              {{ parameterName = "TurnFirst", motorField = "TurnBeforeMoveAngle" }} }} }},
            tree = BehaviourTree {{ root = Sequence {{ MoveTo {{ target = "goal" }}, Assign {{ variable = "arrived", value = true }} }} }} }}))",
                                                 motorFields));
        walker.Memory().Set("goal", goal);
        return walker;
    }
};

TEST_F(MotorTest, WalksRoundAWallAndStopsAtTheGoalEvenInLongFrames) {
    // The wall spans x from -4 to 8 at z = 4, right across the straight line. The shorter way,
    // round its left end, is about 14 long and takes some 2.3 seconds at speed 6.
    Spawn(R"(return object "Wall" { position = { 2, 1, 4 }, BoxCollider { size = { 12, 2, 0.5 } } })");
    const Fighter walker = PlaceWalker("useRootMotion = false, speed = 6", {3, 0, 8});
    // At 15 frames a second one step is 6 / 15 = 0.4, more than the tolerance of 0.11, so a step
    // that is not cut short at the goal would miss it.
    RunFor(3.5f, 1.0f / 15.0f);
    EXPECT_TRUE(walker.Memory().GetBool("arrived"));
    EXPECT_LT(Distance(walker.body.Position(), {3, 0, 8}), 0.11f);
}

TEST_F(MotorTest, AnOriginShiftOnTheWayMovesItsGoalWithTheWorld) {
    const Fighter walker = PlaceWalker("useRootMotion = false, speed = 4", {0, 0, 8});
    RunFor(0.5f);
    // By now the walker has covered about 2 of its 8 units. The body moves by -500 with the roots,
    // and the goal in memory has to follow, or the walker would turn round and head 500 units
    // back.
    Scenes::ShiftOrigin({-500, 0, 0}, Scenes::ActiveRoots());
    RunFor(3.0f);
    EXPECT_TRUE(walker.Memory().GetBool("arrived"));
    EXPECT_LT(Distance(walker.body.Position(), {-500, 0, 8}), 0.11f);
}

TEST_F(MotorTest, FindsItsWayPastTwoWhoStandInIt) {
    Place("bandit 'Left'", {-0.5f, 0, 2});
    Place("bandit 'Right'", {0.5f, 0, 2});
    const Fighter walker = PlaceWalker("useRootMotion = false, speed = 2", {0, 0, 5});
    // At speed 2 this allows 24 units for a way of 5, which leaves ample time for the detour.
    RunFor(12);
    EXPECT_TRUE(walker.Memory().GetBool("arrived"));
}

TEST_F(MotorTest, TurnsOnTheSpotUntilTheRestOfTheTurnIsSmall) {
    const Fighter walker =
        PlaceWalker("useRootMotion = false, rotationSpeed = 60, faceBeforeMoveAngle = 30", {-10, 0, 0});
    // The goal lies 90 degrees to the left. TurnFirst holds only the part beyond the permitted 30,
    // hence -60.
    Tick();
    EXPECT_NEAR(walker.GetAnimator().GetFloat("TurnFirst"), -60.0f, 0.01f);
    // At 60 degrees a second the remaining turn falls to 30 after one second, so just before that
    // the body must still be on its spot.
    RunFor(0.9f);
    EXPECT_EQ(Flat(walker.body.Position()), Vec3(0.0f));
    // About one second of walking is left of the two, at a default speed of 1. The full turn is
    // done after 1.5 seconds.
    RunFor(1.1f);
    EXPECT_NEAR(walker.body.Position().x, -1.0f, 0.05f);
    EXPECT_NEAR(YawOf(walker.body.Forward()), -90.0f, 0.1f);
}

TEST_F(MotorTest, UnderRootMotionItOnlyTellsTheAnimatorAndAPauseChangesNothing) {
    const Fighter walker = PlaceWalker("speed = 2", {10, 0, 0});
    Tick(5);
    Time::SetScale(0.0f);
    Tick(5);
    // The goal is straight to the right and the body never turns, so the whole speed of 2 appears
    // as sideways velocity, and the paused frames must leave it as it was.
    EXPECT_NEAR(walker.GetAnimator().GetFloat("Sideways"), 2.0f, 0.001f);
    EXPECT_EQ(Flat(walker.body.Position()), Vec3(0.0f));
    EXPECT_EQ(walker.body.Forward(), FORWARD);
}

TEST_F(MotorTest, OffTheMeshItGoesStraightOnlyIfAllowed) {
    // Neither goal can be reached on the mesh. The bound walker's move ends at once as done,
    // although it is nowhere near z = 90; the free one walks one unit, from 2 to 3, in its second.
    const Fighter bound = PlaceWalker("useRootMotion = false, allowOffGraphMovement = false", {0, 0, 90});
    const Fighter free = PlaceWalker("useRootMotion = false", {0, 0, 90});
    free.body.SetPosition({0, 0, 2});
    RunFor(1);
    EXPECT_TRUE(bound.Memory().GetBool("arrived"));
    EXPECT_NEAR(free.body.Position().z, 3.0f, 0.05f);
}

TEST_F(MotorTest, WithoutRootMotionItPushesARigidBodyAndPlacesAKinematicOne) {
    // Off the mesh's layers, and with the box first, as a rigid body takes the first collider of its object.
    const auto place = [&](const char* name, bool kinematic, float z) -> GameObject& {
        return Spawn(fmt::format(R"(return object "{}" {{ position = {{ 0, 0.5, {} }}, layer = "Enemy",
            BoxCollider {{}}, RigidBody {{ kinematic = {} }}, CharacterMover {{ enabled = false }},
            object "AI" {{ AIRig {{ motor = RuntimeAvatarMotor {{ useRootMotion = false, speed = 2 }},
              memory = {{ goal = {{ 10, 0.5, {} }} }}, tree = BehaviourTree {{ root = MoveTo {{ target = "goal" }} }} }} }} }})",
                                 name, z, kinematic, z));
    };
    GameObject& pushed = place("Pushed", false, 0);
    GameObject& placed = place("Placed", true, 5);
    Tick();
    // The pushed body is given a velocity and the physics moves it; the kinematic one is set
    // directly to where one frame at speed 2 takes it.
    EXPECT_LT(Distance(Flat(pushed.GetComponent<RigidBody>()->Velocity()), {2, 0, 0}), 0.01f);
    EXPECT_LT(Distance(Flat(placed.Position()), {2 * FRAME, 0, 5}), 0.001f);
}

TEST_F(MotorTest, AMoveWithNothingLeftToDoLeavesNoTurnAndAFieldOutOfRangeWritesNothing) {
    const Fighter walker = Place(R"(bandit("Walker", {
        motor = RuntimeAvatarMotor { useRootMotion = false, allowOffGraphMovement = false, forwardedParameters = {
          { parameterName = "Turn", motorField = "TurnAngle" }, { parameterName = "Aim", motorField = "AngleToTarget" } } },
        tree = BehaviourTree { root = Parallel { FaceTowards { target = "spot" }, MoveTo { target = "goal" } } } }))");
    // The spot asks for a turn of 90 degrees to the right, and FaceTowards runs before MoveTo. The
    // move has nothing to do and must still write 0 over that turn.
    walker.Memory().Set("spot", Vec3(10, 0, 0));
    walker.Memory().Set("goal", Vec3(0, 0, 90));
    auto& motor = dynamic_cast<RuntimeAvatarMotor&>(*walker.Agent().Motor());
    motor.AddForwardedParameter({"Odd", static_cast<MotorField>(15)});
    Animator& animator = walker.GetAnimator();
    // The 7 is a marker: a field outside the enum must leave the parameter alone, not set it to 0.
    animator.SetFloat("Odd", 7.0f);

    Tick();
    EXPECT_EQ(animator.GetFloat("Turn"), 0.0f) << "the face step's turn is not the move's";
    EXPECT_EQ(animator.GetFloat("Aim"), 0.0f);
    EXPECT_EQ(animator.GetFloat("Odd"), 7.0f);
}

TEST_F(MotorTest, RemovingAParameterByNameAlsoDropsTheNamelessOnes) {
    RuntimeAvatarMotor motor;
    for (const char* name : {"Speed", "", "Turn", "Speed"}) motor.AddForwardedParameter({name});
    // Removing by a whole parameter takes out only Turn, and one that is not in the list changes
    // nothing, so both Speeds and the nameless one remain. Removing by Name then drops all three.
    motor.RemoveForwardedParameter(MotorParameter{"Turn"});
    motor.RemoveForwardedParameter(MotorParameter{"Nothing"});
    EXPECT_EQ(motor.ForwardedParameters().size(), 3u);
    motor.RemoveForwardedParameter(Name("Speed"));
    EXPECT_TRUE(motor.ForwardedParameters().empty());
}

TEST_F(AITest, AHumanoidsWalkingInputCountsTheAxesThatArePushedFarEnough) {
    const Fighter walker = Place("bandit('Walker', { modules = { AISharedMovementModule {} } })");
    Animator& animator = walker.GetAnimator();
    // An axis counts as fully pushed or not at all, with the limit between 0.1 and 0.11 in either
    // direction. The magnitude is the root of the number of pushed axes, so -0.11 with 0.9 gives
    // the root of 2.
    for (const auto& [vertical, horizontal, magnitude] :
         {std::tuple(0.1f, -0.1f, 0.0f), {0.5f, 0.0f, 1.0f}, {0.0f, -0.2f, 1.0f}, {-0.11f, 0.9f, std::sqrt(2.0f)}}) {
        animator.SetFloat("MoveVertical", vertical);
        animator.SetFloat("MoveHorizontal", horizontal);
        Tick();
        EXPECT_FLOAT_EQ(animator.GetFloat("InputMagnitude"), magnitude) << vertical << ' ' << horizontal;
    }
}

TEST_F(AITest, TheAgentsAnimatorKeepsOneNamedStateAndSwingsItsGazeAtItsTurnRate) {
    const Fighter talker = Place(
        R"(instance(bandit("Talker", { animator = RuntimeAvatarAnimator { animationStates = map({ "Talk", "Wave" },
        function(name) return { stateName = name, startParameter = { parameter = name, value = true },
                                stopParameter = { parameter = name, value = false } } end) } })) { object "Model" { object "Head" {} } })");
    auto& states = dynamic_cast<RuntimeAvatarAnimator&>(*talker.Agent().GetAnimator());

    EXPECT_TRUE(states.StartState("Talk") && states.StartState("Wave"));
    EXPECT_FALSE(states.StartState("Dance"));
    // Starting Wave has stopped Talk, as one named state at most is current. The failed start of
    // Dance has disturbed neither.
    EXPECT_TRUE(!talker.GetAnimator().GetBool("Talk") && talker.GetAnimator().GetBool("Wave"));
    // Started again, the current state writes its start anew; stopped, any named state writes its stop and leaves
    // none current, so that the next start stops nothing.
    talker.GetAnimator().SetBool("Wave", false);
    talker.GetAnimator().SetBool("Talk", true);
    EXPECT_TRUE(states.StartState("Wave") && states.StopState("Talk") && states.StartState("Talk"));
    EXPECT_TRUE(talker.GetAnimator().GetBool("Talk") && talker.GetAnimator().GetBool("Wave"));

    IKLookAt gaze;
    gaze.positionVector = {1, 0, 1};
    // A look-at value does not fit a hand, and 7 is no supported kind; both are refused with
    // false.
    EXPECT_FALSE(states.SetState("IKLeftHand", gaze));
    EXPECT_FALSE(states.SetState(static_cast<SupportedIKType>(7), IKTarget{}));
    EXPECT_TRUE(states.SetState("IKLookAt", gaze) && states.StartState("IKLookAt"));
    Tick(1, 0.1f);
    states.UpdateIK(0);
    // From straight ahead at {0, 0, 1} towards {1, 0, 1}, the look point has gone a fifth of the
    // way rather than jumping to its target.
    EXPECT_LT(Distance(Flat(states.UsedLookPoint()), {0.2f, 0, 1}), 0.005f);
    // Switched on again, the gaze sets out from straight ahead once more.
    EXPECT_TRUE(states.StopState("IKLookAt") && states.StartState("IKLookAt"));
    Tick(1, 0.1f);
    EXPECT_LT(Distance(Flat(states.UsedLookPoint()), {0, 0, 1}), 0.005f);

    states.SetAnimator(nullptr);
    // Without an animator even a state known by name cannot be stopped, and nothing counts as
    // playing.
    EXPECT_FALSE(states.StopState("Wave") || states.IsStatePlaying("IKLookAt"));
}

TEST_F(AITest, ANamedStatePlaysByItsTagButAnUnnamedOneOnlyByItsPathOrAsTheNextState) {
    GameObject& body = Spawn(R"(local A = require "lib/animator"
        return object "Body" {
          object "Model" { Animator { controller = AnimatorController { layers = { A.layer "Base" {
            A.state "Idle" { tag = "Resting" }, A.state "Swing" { tag = "Busy" },
            A.go("Idle", "Swing", "Attack", { blend = 0.6 }) } } } } },
          object "AI" { AIRig { animator = RuntimeAvatarAnimator { animationStates = { { stateName = "Resting" } } } } } })");
    const auto& states =
        dynamic_cast<const RuntimeAvatarAnimator&>(*body.GetComponentInChildren<AIRig>()->GetAnimator());
    // Lists in fixed order which of two tags and two full paths count as playing. Only Resting is
    // in animationStates; Busy is the tag of a state the avatar animator was not told about.
    const auto playing = [&] {
        std::string names;
        for (const char* name : {"Resting", "Busy", "Base.Idle", "Base.Swing"})
            if (states.IsStatePlaying(name)) names += std::string(names.empty() ? "" : " ") + name;
        return names;
    };

    Tick();
    EXPECT_EQ(playing(), "Resting Base.Idle");
    body.GetComponentInChildren<Animator>()->SetTrigger("Attack");
    RunFor(0.3f);
    // Halfway through the blend of 0.6 seconds Swing is the next state, and as such it answers to
    // its tag Busy as well as to its path.
    EXPECT_EQ(playing(), "Resting Busy Base.Idle Base.Swing");
    RunFor(1.0f);
    // Swing is now the current state, and the unnamed Busy no longer matches it, though the tag is
    // unchanged. Only the path does.
    EXPECT_EQ(playing(), "Base.Swing");
}
}
}
