/*
 * Walks character movers through small built scenes and checks where they end up, whether they
 * stood on the ground and what they reported touching. The MoverTest cases place a mover with
 * PlaceMover and drive it with Walk, which cuts the same travel into frames of Step() seconds, so
 * one expected position has to hold at 15, 60 and 144 frames a second. The cases on plain
 * PhysicsTest call the mover directly, with single moves or with frames of FRAME length, and
 * HitLog records the contacts it reports. No physics tick is run in between: a mover goes as far
 * as its own calls take it.
 */
#include "PhysicsTest.h"

#include <functional>

#include "engine/render/Terrain.h"

using namespace Engine;

namespace {

/// Each test runs at the lowest, the usual and the highest frame rate.
class MoverTest : public PhysicsTest, public testing::WithParamInterface<int> {
protected:
    // A Lua expression that PlaceTerrain evaluates at grid points 2 m apart. Between those points
    // the land differs from the formula, so the tests ask Terrain::HeightAt for the ground.
    static constexpr const char* HILLS = "2 * math.sin(x / 5) * math.cos(z / 4) + 0.2 * math.sin(x * z)";

    float Step() const { return 1.0f / static_cast<float>(GetParam()); }

    CharacterMover& PlaceMover(Vec3 position) {
        GameObject& object = Place("CharacterMover {}", "Walker");
        object.SetPosition(position);
        auto& mover = *object.GetComponent<CharacterMover>();
        // Presses the mover onto ground up to 0.1 m below, so that it is grounded before the first
        // frame of a walk. Tests that expect 0 airborne frames rely on it.
        mover.Move(DOWN * 0.1f);
        return mover;
    }

    /// Gives the number of frames in which it was not grounded.
    int Walk(CharacterMover& mover, Vec3 velocity, float seconds) const {
        int airborne = 0;
        // Rounded, since the division may land just beside a whole number: 3 s at 15 frames a
        // second has to give 45 frames, and a walk of Step() seconds exactly one.
        for (long frame = 0; frame < std::lround(seconds / Step()); ++frame) {
            mover.MoveWithGravity(velocity * Step(), Step());
            airborne += !mover.IsGrounded();
        }
        return airborne;
    }
};

INSTANTIATE_TEST_SUITE_P(FramesASecond, MoverTest, testing::Values(15, 60, 144));

TEST_P(MoverTest, CrossesHillsOnTheGroundWithoutLosingTravel) {
    const Terrain& land = *PlaceTerrain(HILLS).GetComponent<Terrain>();
    // 0.05 m above the land is within reach of the press in PlaceMover.
    CharacterMover& mover = PlaceMover({-20, land.HeightAt({-20, 0, -13}) + 0.05f, -13});

    EXPECT_EQ(Walk(mover, {4, 0, 3}, 10), 0);

    const Vec3 end = mover.Owner().Position();
    // 10 s at 4 and 3 m/s is 40 m along x and 30 m along z: from (-20, -13) to (20, 17). Slopes
    // must not shorten the horizontal travel.
    EXPECT_THAT(Flat(end), IsNear(Vec3(20, 0, 17), 0.05f));
    EXPECT_NEAR(end.y, land.HeightAt(end) + 0.05f, 0.06f);
}

TEST_P(MoverTest, HoldsOnAWalkableSlopeAndNeitherClimbsNorStandsOnASteepOne) {
    // Three zones along x: a slope of 45 degrees below -10, level ground up to 0, then a rise of
    // 1.8 m per metre, about 61 degrees. The `and ... or` chain works because any number, 0
    // included, counts as true in Lua.
    PlaceTerrain("x < -10 and x + 10 or x > 0 and x * 1.8 or 0");

    CharacterMover& resting = PlaceMover({-15, -4.8f, 0});
    const Vec3 start = resting.Owner().Position();
    EXPECT_EQ(Walk(resting, {}, 3), 0);
    // Compared exactly: 3 s under gravity on the 45 degree slope may not shift it at all.
    EXPECT_EQ(resting.Owner().Position(), start);

    CharacterMover& climber = PlaceMover({-3, 0, 5});
    // The steep part begins 3 m ahead, which it reaches after 0.6 s. From there x is blocked, yet
    // z still gains its full 3 s * 1 m/s, from 5 to 8.
    EXPECT_EQ(Walk(climber, {5, 0, 1}, 3), 0);
    EXPECT_LT(climber.Owner().Position().y, 0.05f);
    EXPECT_NEAR(climber.Owner().Position().z, 8.0f, 0.05f);

    // The slope is 7.2 m high at x = 4, so it lands there first and then has to slide down to the
    // level ground.
    CharacterMover& dropped = PlaceMover({4, 9, -10});
    Walk(dropped, {}, 4);
    EXPECT_TRUE(dropped.IsGrounded());
    EXPECT_LT(dropped.Owner().Position().y, 0.05f);
}

TEST_P(MoverTest, ClimbsStepsUpToItsOffsetAtAnyPace) {
    PlaceFloor();
    // Shifted by 5 m for each case: the boxes are 3 m wide and stay in place, so every mover has a
    // lane of its own.
    float x = 0.0f;
    for (const float speed : {0.5f, 5.0f}) {
        // 0.38 and 0.45 lie on either side of the mover's default step offset.
        for (const auto& [height, climbs] : {std::pair(0.1f, true), {0.38f, true}, {0.45f, false}, {3.0f, false}}) {
            x += 5.0f;
            // The box is 20 m deep around z = 11, so its near face is at z = 1, and half its
            // height as y puts its bottom on the floor.
            Place(fmt::format("position = {{ {}, {}, 11 }}, BoxCollider {{ size = {{ 3, {}, 20 }} }}", x, height / 2,
                              height));
            CharacterMover& mover = PlaceMover({x, 0, 0});

            EXPECT_EQ(Walk(mover, FORWARD * speed, 4), 0) << height;

            // A climber keeps its full travel, 2 m or 20 m, and is then still on the box, which
            // ends at z = 21. A blocked one stops with its side against the face at z = 1.
            const Vec3 expected = climbs ? Vec3(x, height, 4 * speed) : Vec3(x, 0, 1 - mover.Radius());
            EXPECT_THAT(mover.Owner().Position(), IsNear(expected, 0.03f)) << height << " m at " << speed;
        }
    }
}

TEST_P(MoverTest, TakesAFlightOfStairsUpAndDown) {
    PlaceFloor();
    // The top of step i is at 0.25 * (i + 1) and its front at z = 1 + 0.3 * i. The last one is
    // thus 2 m high, begins at z = 3.1 and reaches beyond z = 8, where the walk up ends.
    for (int i = 0; i < 8; ++i)
        Place(fmt::format("position = {{ 0, {}, {} }}, BoxCollider {{ size = {{ 3, 0.25, 10 }} }}", 0.125 + 0.25 * i,
                          6 + 0.3 * i));
    CharacterMover& mover = PlaceMover({0, 0, 0});

    EXPECT_EQ(Walk(mover, FORWARD * 4.0f, 2), 0);
    EXPECT_THAT(mover.Owner().Position(), IsNear(Vec3(0, 2, 8), 0.5f));
    EXPECT_EQ(Walk(mover, FORWARD * -4.0f, 2), 0);
    EXPECT_NEAR(mover.Owner().Position().y, 0.0f, 0.01f);
}

TEST_P(MoverTest, SlidesAlongAWallComesToRestInACornerAndLeavesItAgain) {
    PlaceFloor();
    // Six boxes end to end form one wall from z = -1 to 11 with its face at x = 1.5. The seams
    // between them must not catch the mover.
    for (int i = 0; i < 6; ++i)
        Place(fmt::format("position = {{ 2, 1, {} }}, BoxCollider {{ size = {{ 1, 4, 2 }} }}", 2 * i));
    Place("position = { 0, 1, 8 }, rotation = { 0, -40, 0 }, BoxCollider { size = { 12, 4, 0.1 } }");
    CharacterMover& mover = PlaceMover({0, 0, 0});

    Walk(mover, {3, 0, 3}, 2);
    // x stops at the face less the radius, 1.5 - 0.35 = 1.15, while z keeps its whole 3 m/s * 2 s
    // = 6 m.
    EXPECT_THAT(mover.Owner().Position(), IsNear(Vec3(1.15f, 0, 6), 0.03f));

    Walk(mover, {3, 0, 3}, 2);
    const Vec3 corner = mover.Owner().Position();
    // Each frame is compared with the same corner position, so a slow creep would add up and show
    // just as a jitter would.
    for (int i = 0; i < 20; ++i) {
        Walk(mover, {3, 0, 3}, Step());
        ASSERT_THAT(mover.Owner().Position(), IsNear(corner, 0.003f));
    }

    Walk(mover, {0, 0, -3}, 1);
    // It leaves while still touching the wall, and has to get the full 3 m.
    EXPECT_THAT(mover.Owner().Position(), IsNear(corner - Vec3(0, 0, 3), 0.02f));
}

TEST_P(MoverTest, NeverEndsUpInsideOrBelowAnythingOnARandomWalkThroughClutter) {
    const Terrain& land = *PlaceTerrain(HILLS).GetComponent<Terrain>();
    // The fixed seed gives the same clutter and the same legs in each run. Both come from this one
    // stream, so an added or moved draw changes everything after it.
    RandomStream random(7);
    const char* const kinds[] = {"BoxCollider { size = { 2, 1.5, 0.4 } }", "SphereCollider { radius = 1 }",
                                 "CapsuleCollider {}",
                                 "MeshCollider { mesh = require('lib/shapes').mesh { require('lib/shapes').blob { "
                                 "radius = 1, rough = 0.2 } } }"};
    for (int i = 0; i < 60; ++i) {
        Vec3 at(random.Range(-10.0f, 10.0f), 0, random.Range(-10.0f, 10.0f));
        // With its origin at ground level, a piece sticks partly in the land, at a random tilt.
        at.y = land.HeightAt(at);
        Place(kinds[i % 4]).SetPositionAndRotation(at, Euler(random.InsideUnitSphere() * 180.0f));
    }
    CharacterMover& mover = PlaceMover({0, 6, 0});
    // Off layer 0, where the clutter stays, so that the overlap check below does not find the
    // mover itself.
    mover.Owner().SetLayer(LayerByName("Player"));

    float travelled = 0.0f;
    for (int leg = 0; leg < 150; ++leg) {
        const Vec3 start = mover.Owner().Position();
        const Vec3 goal(random.Range(-10.0f, 10.0f), 0, random.Range(-10.0f, 10.0f));
        // The goal sets only the heading: a leg covers up to 6 m in its one second, whether that
        // falls short of the goal or goes past it.
        Walk(mover, Normalized(Flat(goal - start)) * 6.0f, 1);

        const Vec3 feet = mover.Owner().Position();
        ASSERT_GT(feet.y, land.HeightAt(feet) - 0.02f) << leg;
        // Spans 0.02 to 1.78 m above the feet with a radius of 0.33, slightly slimmer than the
        // mover, so that mere touching does not count as being inside.
        ASSERT_THAT(Physics::OverlapCapsule(feet + UP * 0.35f, feet + UP * 1.45f, 0.33f, LayerMask::Of(0)),
                    testing::IsEmpty())
            << leg;
        travelled += Distance(start, feet);
    }
    // 150 legs of 6 m would give 900 m if nothing stood in the way. The sum is of straight
    // distances from start to end of a leg, so jittering on one spot adds next to nothing.
    EXPECT_GT(travelled, 400.0f) << "it got stuck";
}

TEST_P(MoverTest, AFallFromAnyHeightOrAStartHalfSunkEndsOnTheTerrain) {
    PlaceTerrain("0");
    CharacterMover& mover = PlaceMover({1, 400, 1});
    // Walk is called for the other mover only, so the one short move inside PlaceMover has to lift
    // this one the 0.8 m out of the ground.
    CharacterMover& sunk = PlaceMover({-1, -0.8f, 1});
    Walk(mover, {}, 12);
    EXPECT_THAT(mover.Owner().Position(), IsNear(Vec3(1, 0, 1), 0.01f));
    EXPECT_THAT(sunk.Owner().Position(), IsNear(Vec3(-1, 0, 1), 0.01f));
}

// Over a tile of a streamed world that has not come yet there is nothing at all: the mover waits for the ground
// rather than fall for ever, and goes down onto it once it is there.
TEST_P(MoverTest, OverNothingAtAllWaitsForTheGroundToCome) {
    CharacterMover& mover = PlaceMover({3, 20, 3});
    const Vec3 start = mover.Owner().Position();
    Walk(mover, {1, 0, 0}, 2);
    // Exactly unchanged: with nothing below, the sideways velocity is held back as well as the
    // fall.
    EXPECT_EQ(mover.Owner().Position(), start);

    PlaceTerrain("0");
    Walk(mover, {}, 4);
    EXPECT_THAT(mover.Owner().Position(), IsNear(Vec3(3, 0, 3), 0.01f));
}

struct HitLog : Component {
    std::vector<std::string> names;
    // Notes each report in the order it comes, repeats included.
    void OnMoverHit(const MoverHit& hit) override { names.push_back(hit.collider.Owner().GetName()); }
};

TEST_F(PhysicsTest, GroundedAndContactsTellOfTheLastMove) {
    PlaceFloor();
    Place("position = { 0, 0, 2 }, layer = 'Enemy', CharacterMover {}", "Foe");
    Place("position = { 0, 0, 1 }, layer = 'Mount', CharacterMover {}", "Horse");
    // The Pack's box sits on the hero itself and would block it at once if a mover's own children
    // counted.
    GameObject& hero = Place("layer = 'Player', CharacterMover {}, object 'Pack' { BoxCollider {} }");
    auto& mover = *hero.GetComponent<CharacterMover>();
    const HitLog& log = hero.AddComponent<HitLog>();

    mover.Move({0, -0.4f, 3});
    EXPECT_TRUE(mover.IsGrounded());
    // The Horse stands nearer than the Foe but is not met, as the two layers do not collide.
    EXPECT_THAT(log.names, testing::ElementsAre("Foe", "Floor"));
    // Stopped by the Foe at z = 2, with both radii between them: 2 - 0.35 - 0.35 = 1.3.
    EXPECT_THAT(hero.Position(), IsNear(Vec3(0, 0, 1.3f), 0.01f));

    mover.Move(UP * 0.001f);
    EXPECT_FALSE(mover.IsGrounded());

    const Vec3 before = hero.Position();
    mover.Move({INFINITE, 0, 0});
    mover.SetEnabled(false);
    mover.Move({1, 1, 1});
    // Neither the infinite move nor the one made while disabled has any effect.
    EXPECT_EQ(hero.Position(), before);
}

TEST_F(PhysicsTest, AMoverPassesThroughWhatItTakesUp) {
    PlaceFloor();
    GameObject& crate = Place("position = { 0, 0.5, 2 }, BoxCollider {}", "Crate");
    GameObject& walker = Place("CharacterMover {}", "Walker");
    auto& mover = *walker.GetComponent<CharacterMover>();

    mover.Move({0, 0, 3});
    // The crate's near face is at 1.5, less the radius of 0.35. Once the crate is a child, the
    // same move covers its full 3 m, to 4.15.
    EXPECT_NEAR(walker.Position().z, 1.15f, 0.05f);
    crate.SetParent(&walker);
    mover.Move({0, 0, 3});
    EXPECT_NEAR(walker.Position().z, 4.15f, 0.05f);
}

TEST_F(PhysicsTest, AMoverAtRestFeelsWhatChangesBesideAndBelowIt) {
    PlaceFloor();
    GameObject& step = Place("position = { 9, 0.1, 0 }, BoxCollider { size = { 2, 0.2, 2 } }", "Step");
    GameObject& other = Place("position = { 9, 0, 5 }, layer = 'Enemy', CharacterMover {}", "Other");
    GameObject& walker = Place("layer = 'Enemy', CharacterMover {}", "Walker");
    auto& mover = *walker.GetComponent<CharacterMover>();
    const auto rest = [&] {
        for (int frame = 0; frame < 30; ++frame) mover.MoveWithGravity({}, FRAME);
    };
    rest();

    // Each change is made without moving the walker, which must notice it in its next moves.
    const std::vector<std::pair<std::function<void()>, Vec3>> changes = {
        {[&] {
             step.SetPosition({0, 0.1f, 0});
         },
         {0, 0.2f, 0}},
        {[&] { step.SetActive(false); }, {0, 0, 0}},
        {[&] {
             other.SetPosition({0.3f, 0, 0});
         },
         {-0.4f, 0, 0}},
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i].first();
        rest();
        EXPECT_THAT(walker.Position(), IsNear(changes[i].second, 0.02f)) << "change " << i;
    }

    // A neighbour that passes by without touching it leaves it where it is, and one that it tells of its hits hears
    // of the floor in every move.
    const Vec3 still = walker.Position();
    // About 1.35 m from the walker at (-0.4, 0, 0), well beyond the 0.7 m at which the two would
    // touch.
    other.SetPosition({0.5f, 0, 1});
    rest();
    EXPECT_EQ(walker.Position(), still);
    const HitLog& log = walker.AddComponent<HitLog>();
    rest();
    // One report for each of the 30 frames in `rest`: standing still does not silence the floor.
    EXPECT_EQ(std::ranges::count(log.names, "Floor"), 30);
}

struct Settler : Component {
    // Runs during creation, although the mover is listed after this component and the floor after
    // the whole walker. The move works only if both are ready by then.
    void OnCreate() override { GetComponent<CharacterMover>()->Move(DOWN * 5.0f); }
};

TEST_F(PhysicsTest, AMoverWorksInCreationStepsWhateverTheAuthoredOrder) {
    // Lets the Lua text below name Settler as a component.
    RegisterClasses<Settler>();
    GameObject& scene = Place(R"(object "Walker" { position = { 0, 2, 0 }, Settler {}, CharacterMover {} },
                                 object "Floor" { BoxCollider {} })");
    // The floor here is a plain 1 m box around the origin, so its top is at 0.5, within the 5 m
    // move down from 2.
    EXPECT_NEAR(scene.Find("Walker")->Position().y, 0.5f, 0.01f);
}

TEST_F(PhysicsTest, MoversSpawnedOnOneSpotPartWithoutStacking) {
    PlaceFloor();
    std::vector<CharacterMover*> movers;
    for (int i = 0; i < 3; ++i) movers.push_back(Place("CharacterMover {}").GetComponent<CharacterMover>());

    for (int frame = 0; frame < 60; ++frame)
        for (CharacterMover* mover : movers) mover->MoveWithGravity({}, FRAME);

    for (std::size_t i = 0; i < movers.size(); ++i) {
        // At floor height, so none was pushed up onto another.
        EXPECT_NEAR(movers[i]->Owner().Position().y, 0.0f, 0.01f);
        // With three movers, i and (i + 1) % 3 cover every pair. 0.69 is just under two radii.
        EXPECT_GE(Distance(movers[i]->Owner().Position(), movers[(i + 1) % 3]->Owner().Position()), 0.69f);
    }
}

}
