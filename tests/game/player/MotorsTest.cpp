/*
 * Puts single motion and feedback components on a spawned body and checks where it ends up after a
 * known number of frames. The body starts on a slab, so the start position alone decides whether a
 * case is grounded, falling or floating. The motor cases step their motor by hand through Drive,
 * while the root motion and shove cases let the engine's own frames move things. Body has to run
 * before Position, which reads the object that Body spawns.
 */
#include "game/player/motion/Motors.h"

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterMover.h"
#include "game/player/feedback/FootstepsController.h"
#include "game/player/feedback/PushCharacterController.h"
#include "support/EngineTest.h"

namespace Velmorian {
namespace {

/// A body on a slab that ends at z = 2.
class MotorTest : public GameTest {
protected:
    template <class T>
    T& Body(const std::string& component, Vec3 position = {}) {
        // The centre at y = -0.5 and the height of 1 put the slab's top at y = 0, the body's
        // default height.
        Spawn(
            R"(return object "Slab" { layer = "Ground", BoxCollider { center = { 0, -0.5, 0 }, size = { 40, 1, 4 } } })");
        // The text is spliced into a Lua table after a trailing comma, so it may be one entry,
        // several or none at all.
        m_body = Spawn(R"(return object "Body" { layer = "Player", CharacterMover {}, )" + component + "}");
        m_body->SetPosition(position);
        Tick(2);
        return *m_body->GetComponent<T>();
    }

    // The step is a displacement per frame, not a speed: 10 frames of 0.1 make 1 unit.
    void Drive(IPlayerMotor& motor, int frames, Vec3 step = {}) {
        for (int frame = 0; frame < frames; ++frame) {
            Tick();
            motor.Step();
            motor.Move(step);
        }
    }

    Vec3 Position() const { return m_body->Position(); }

    Ref<GameObject> m_body;
};

TEST_F(MotorTest, AFallKeepsTheLastStepAndStopsGainingSpeed) {
    auto& motor = Body<LandMotor>("PlayerLandMotor { gravity = 20, terminalVelocity = 6 }");
    Drive(motor, 40, {0, 0, 0.1f});
    ASSERT_FALSE(motor.IsGrounded());
    Drive(motor, 20);
    const Vec3 before = Position();
    Drive(motor, 1, {0.3f, 0, 0});
    EXPECT_LT(Distance(Position() - before, {0, -6 * FRAME, 0.1f}), 1e-4f);
}

TEST_F(MotorTest, WithoutGravityTheClipAloneMovesTheBody) {
    auto& motor = Body<LandMotor>("PlayerLandMotor { gravity = 20, terminalVelocity = 6 }", {0, 5, 0});
    for (const bool byWeight : {true, false}) {
        // Exactly one of the two switches holds gravity off in each pass: weight 0 with gravity
        // enabled, then weight 1 with it disabled. Only the disabled one makes the motor report
        // ground in mid-air.
        motor.SetGravityWeight(byWeight ? 0.0f : 1.0f);
        motor.SetGravityEnabled(byWeight);
        const Vec3 before = Position();
        Drive(motor, 10, {0.1f, 0.02f, 0});
        EXPECT_LT(Distance(Position() - before, {1, 0.2f, 0}), 1e-3f);
        EXPECT_EQ(motor.IsGrounded(), !byWeight);
    }
}

// A push of 4 slowed by 8 per second lasts 0.5 s and covers 4 * 4 / (2 * 8) = 1 unit, hence the
// turn at y = 4 before the motor brings the body back to 5.
TEST_F(MotorTest, APlungeRunsOutBeforeTheDepthIsHeld) {
    auto& motor = Body<SwimmingMotor>("PlayerSwimmingMotor { pushForce = -4, buoyancyForce = 8, adjustmentForce = 2 }",
                                      {0, 5, 0});
    motor.SetDesiredDepth(5.0f);
    motor.PushDown();
    Drive(motor, 30);
    EXPECT_NEAR(Position().y, 4.0f, 0.05f);
    EXPECT_FALSE(motor.IsStabilised());
    Drive(motor, 60);
    EXPECT_NEAR(Position().y, 5.0f, 1e-4f);
    EXPECT_TRUE(motor.IsStabilised());
}

TEST_F(MotorTest, ARootMotionAdapterWalksAFigureThroughItsParentsCapsule) {
    Body<CharacterMover>(R"(object "Model" {
        Animator { controller = "controllers/warrior" }, HumanoidMotor {}, RootMotionAdapter {},
        require("lib/skeletons/humanoid"):objects() })");
    // A yaw of 90 degrees turns forward to +x. The position read is the parent's, so it grows only
    // if the child's root motion is handed up.
    m_body->SetRotation(Euler(0, 90, 0));
    m_body->GetComponentInChildren<Animator>()->SetFloat("InputMagnitude", 1.0f);
    RunFor(1.0f);
    EXPECT_GT(Position().x, 3.0f);
    EXPECT_NEAR(Position().y, 0.0f, 0.05f);
}

TEST_F(MotorTest, WhoeverLandsOnAHeadIsShovedOffOnce) {
    auto& jumper = Body<CharacterMover>("");
    GameObject& victim = Spawn(R"(return object "Victim" { position = { 0, -1.8, 9 }, CharacterMover {},
        PushCharacterController { pushForce = 4, forceReductionSpeed = 8, maxOffset = 0.3 } })");
    auto& push = *victim.GetComponent<PushCharacterController>();
    EXPECT_TRUE(push.IsStoodOnFrom(-0.29f));
    EXPECT_FALSE(push.IsStoodOnFrom(-0.31f));

    // One shove covers 4 * 4 / (2 * 8) = 1 unit. The second call, made while the first shove runs,
    // must not lengthen it.
    push.OnWasJumpedOn(jumper);
    push.OnWasJumpedOn(jumper);
    RunFor(1.0f);
    EXPECT_NEAR(Position().x, -1.0f, 0.05f);

    // The pushed body disappears while its push is under way, and the next frame has to cope with
    // that.
    push.Push(jumper, {4, 0, 0});
    DestroyNow(m_body);
    Tick();
}

// Grass wins on the slab because its filter names the slab's layer, although stone is listed
// first. Beyond the slab nothing is underfoot and the default index 0 gives stone. Water overrides
// both, and a controller without variations yields null.
TEST_F(MotorTest, FootstepsSuitWhatIsUnderfoot) {
    auto& steps = Body<FootstepsController>(R"(FootstepsController {
        filterType = "Layer", surfaceMask = { "Ground" }, defaultFootstepsVariation = 0, waterFootsteps = { soundGroup = "water" },
        groundFootsteps = { { soundGroup = "stone" }, { soundGroup = "grass", layerFilter = { "Ground" } } } })");
    EXPECT_EQ(steps.CurrentVariation()->soundGroup, "grass");
    m_body->SetPosition({0, 0, 9});
    EXPECT_EQ(steps.CurrentVariation()->soundGroup, "stone");
    m_body->SendMessage("OnCharacterEnterWater");
    EXPECT_EQ(steps.CurrentVariation()->soundGroup, "water");
    EXPECT_FALSE(Body<FootstepsController>("FootstepsController {}").CurrentVariation());
}

}
}
