#include "engine/math/Curve.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

MATCHER_P(IsNear, expected, "") {
    return Distance(arg, expected) < 1e-3f;
}

TEST(MathTest, RotationsFollowTheGamesAxes) {
    EXPECT_THAT(Euler(0, 90, 0) * FORWARD, IsNear(RIGHT));
    EXPECT_THAT(Euler(90, 0, 0) * FORWARD, IsNear(DOWN));
    EXPECT_THAT(Euler(45, 90, 0) * FORWARD, IsNear(Normalized(Vec3(1, -1, 0))));
    EXPECT_THAT(EulerAngles(Euler(-20, 200, 35)), IsNear(Vec3(340, 200, 35)));
    EXPECT_NEAR(SignedAngle(FORWARD, RIGHT), 90.0f, 1e-3f);
    EXPECT_NEAR(Angle(Lerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f), Quat()), 0.0f, 1e-2f) << "the short way";
}

TEST(MathTest, DegenerateInputGivesSoundResults) {
    EXPECT_EQ(Normalized(Vec3()), Vec3());
    EXPECT_EQ(Angle(Vec3(), UP), 0.0f);
    EXPECT_EQ(LookRotation({}), Quat());
    for (const Vec3& direction : {UP, DOWN, -FORWARD}) {
        EXPECT_THAT(LookRotation(direction) * FORWARD, IsNear(direction));
        EXPECT_THAT(FromToRotation(direction, -direction) * direction, IsNear(-direction));
    }
    EXPECT_EQ(MoveTowards(RIGHT, RIGHT, 0.0f), RIGHT);
    EXPECT_EQ(ToInt(INFINITE), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(std::nanf("")), 0);

    const Curve step{{{1, 5}, {1, 7}}};
    EXPECT_EQ(step.Evaluate(-INFINITE), 5.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 7.0f);
}

TEST(MathTest, RandomIntegersCoverTheirHalfOpenRange) {
    RandomStream stream(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(stream.Range(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(stream.Range(3, 3), 3);
}

}
