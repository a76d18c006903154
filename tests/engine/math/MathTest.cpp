/*
 * Pins down the conventions and edge cases of the math types: axes and angle ranges, degenerate
 * input, clamping, exact results and random draws. The tests use plain TEST without the engine
 * fixture. Results that pass through rotations are compared with a tolerance, while results that
 * must be exact use EXPECT_EQ.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/math/Trigonometry.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Matches vectors that lie less than a thousandth of a unit apart.
MATCHER_P(IsNear, expected, "") {
    return Distance(arg, expected) < 1e-3f;
}

TEST(MathTest, RotationsFollowTheGamesAxes) {
    EXPECT_THAT(Euler(0, 90, 0) * FORWARD, IsNear(RIGHT));
    EXPECT_THAT(Euler(90, 0, 0) * FORWARD, IsNear(DOWN));
    // Pitch applies before yaw: 45 degrees tips forward down to (0, -0.7, 0.7), then 90 degrees of
    // yaw swings z onto x.
    EXPECT_THAT(Euler(45, 90, 0) * FORWARD, IsNear(Normalized(Vec3(1, -1, 0))));
    // Angles read back as positive values, so -20 returns as 340.
    EXPECT_THAT(EulerAngles(Euler(-20, 200, 35)), IsNear(Vec3(340, 200, 35)));
    EXPECT_NEAR(SignedAngle(FORWARD, RIGHT), 90.0f, 1e-3f);
    EXPECT_NEAR(Angle(Lerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f), Quat()), 0.0f, 1e-2f) << "the short way";
}

TEST(MathTest, DegenerateInputGivesSoundResults) {
    EXPECT_EQ(Normalized(Vec3()), Vec3());
    EXPECT_EQ(Angle(Vec3(), UP), 0.0f);
    EXPECT_EQ(LookRotation({}), Quat());
    // Up and down are parallel to the usual up vector, and opposite directions have no unique axis
    // between them, so a plain cross product would be zero in these cases.
    for (const Vec3& direction : {UP, DOWN, -FORWARD}) {
        EXPECT_THAT(LookRotation(direction) * FORWARD, IsNear(direction));
        EXPECT_THAT(FromToRotation(direction, -direction) * direction, IsNear(-direction));
    }
    EXPECT_EQ(MoveTowards(RIGHT, RIGHT, 0.0f), RIGHT);
    EXPECT_EQ(ToInt(INFINITE), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(std::nanf("")), 0);

    // Two keys at the same time make a step: before 1 the first value holds, from 1 on the second.
    const Curve step{{{1, 5}, {1, 7}}};
    EXPECT_EQ(step.Evaluate(-INFINITE), 5.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 7.0f);
}

TEST(MathTest, InterpolationClampsAndStepsNeverOvershoot) {
    EXPECT_EQ(Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    EXPECT_EQ(MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
    // The short way from 350 to 10 is 20 degrees through zero, within the allowed step of 100.
    EXPECT_EQ(MoveTowardsAngle(350.0f, 10.0f, 100.0f), 10.0f);
    EXPECT_EQ(MoveTowards(Vec3(), Vec3(0, 0, 2), 5.0f), Vec3(0, 0, 2));
    EXPECT_EQ(Sign(0.0f), 1.0f);
    EXPECT_EQ(Sign(-0.0f), 1.0f);
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));

    const Quat halfway = Slerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f);
    EXPECT_NEAR(Angle(halfway, Quat()), 0.0f, 1e-2f) << "the short way";
    EXPECT_NEAR(glm::length(halfway), 1.0f, 1e-6f);
    EXPECT_NEAR(Angle(Slerp(Quat(), Euler(0, 90, 0), 3.0f), Euler(0, 90, 0)), 0.0f, 1e-2f);
    // Equal rotations have no angle between them, where the usual slerp formula would divide by
    // zero.
    EXPECT_THAT(Slerp(Euler(10, 20, 30), Euler(10, 20, 30), 0.3f) * FORWARD, IsNear(Euler(10, 20, 30) * FORWARD));
}

// Each of these the C library's single-precision functions round one way on x86-64 and the other on 64-bit ARM.
TEST(MathTest, InversesAndTangentComeOutTheSameOnEveryProcessor) {
    // Hexadecimal literals name exact floats, and EXPECT_EQ allows no difference, so a result one
    // bit off fails.
    EXPECT_EQ(Atan2(-0x1.eaadp-3f, 0x1.2028fp+0f), -0x1.ad812cp-3f);
    EXPECT_EQ(Atan2(0x1.0c051cp+0f, 0x1.62d23p-2f), 0x1.404d3ep+0f);
    EXPECT_EQ(Acos(-0x1.233aap-1f), 0x1.168246p+1f);
    EXPECT_EQ(Tan(0x1.e480cp-1f), 0x1.63327p+0f);
}

TEST(MathTest, BoundsIncludeTheirFacesAndPointTransformsIncludeScale) {
    const Bounds box{Vec3(0), Vec3(1)};
    EXPECT_TRUE(box.Contains(Vec3(1)));
    EXPECT_TRUE(box.Intersects({Vec3(1), Vec3(2)}));
    EXPECT_FALSE(box.Contains(Vec3(1.01f, 0.5f, 0.5f)));

    const Pose pose{{1, 0, 0}, Euler(0, 90, 0), Vec3(2)};
    // Scale, then rotation, then position: (0, 0, 1) grows to (0, 0, 2), turns to (2, 0, 0) and
    // moves to (3, 0, 0).
    EXPECT_THAT(pose.TransformPoint(FORWARD), IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(pose.InverseTransformPoint(Vec3(3, 0, 0)), IsNear(FORWARD));
    // 51 / 255 = 0.2, and alpha is full when it is not given.
    EXPECT_EQ(Color::FromBytes(255, 0, 51), (Color{1.0f, 0.0f, 0.2f, 1.0f}));
}

TEST(MathTest, TheRandomGeneratorRepeatsFromItsSeedAndKeepsItsRanges) {
    const auto draws = [] {
        std::vector<float> values;
        for (int i = 0; i < 500; ++i) values.push_back(Random::Range(-1.0f, 1.0f));
        return values;
    };
    Random::Seed(5);
    const std::vector<float> first = draws();
    Random::Seed(5);
    EXPECT_EQ(draws(), first);
    EXPECT_THAT(first, testing::Each(testing::AllOf(testing::Ge(-1.0f), testing::Le(1.0f))));
    for (int i = 0; i < 100; ++i) {
        EXPECT_LE(Length(Random::InsideUnitCircle()), 1.0f);
        EXPECT_LE(Length(Random::InsideUnitSphere()), 1.0f);
    }

    // Scripted draws are handed out in order and are the results themselves: 3 comes back as 3,
    // not as a fraction of the range.
    Random::Script({0.25, 3});
    EXPECT_EQ(Random::Value(), 0.25f);
    EXPECT_EQ(Random::Range(0, 10), 3);
    EXPECT_EQ(Random::ScriptedDrawsLeft(), 0);
}

TEST(MathTest, RandomIntegersCoverTheirHalfOpenRange) {
    RandomStream stream(7);
    std::set<int> seen;
    // With four possible values, 200 draws leave practically no chance of missing one, and the
    // fixed seed makes the outcome repeatable.
    for (int i = 0; i < 200; ++i) seen.insert(stream.Range(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    // An empty range gives its lower bound.
    EXPECT_EQ(stream.Range(3, 3), 3);
}

}
