/*
 * Checks path finding and ground queries on a navigation mesh built from a small walled world. The
 * fixture spawns that world anew for each test, and the tests then move, switch off or query parts
 * of it through the static Navigation calls. Changes of position are followed by a few ticks
 * before the next query, whereas switching the wall off or on is expected to show at once.
 */
#include "engine/ai/Navigation.h"
#include "engine/ai/NavigationMesh.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class NavigationTest : public EngineTest {
protected:
    static constexpr Vec3 START{0, 0, -10};
    static constexpr Vec3 GOAL{0, 0, 10};

    /// A wall across the way, whose nearer end lies two tiles from the straight line.
    GameObject& m_world = Spawn(R"(return object "World" {
        NavigationMesh { tags = { "Land" } },
        object "Floor" { layer = "Ground", BoxCollider { size = { 120, 2, 60 }, center = { 0, -1, 0 } } },
        object "Wall" { BoxCollider { size = { 60, 4, 1 }, center = { -10, 2, 0 } } },
        object "Pond" { position = { 20, 0, 20 }, layer = "Water", BoxCollider { size = { 8, 3, 8 }, trigger = true } },
        object "Puddle" { position = { 0, 0, -10 }, layer = "Water", BoxCollider { size = { 8, 1, 8 }, trigger = true } },
        object "House" { position = { -20, 0, 15 }, BoxCollider { size = { 8, 8, 8 } } } })");
    NavigationMesh& m_mesh = *m_world.GetComponent<NavigationMesh>();

    // Sweeps a sphere of radius 0.3 along each leg, one unit above the ground so that it does not
    // touch the floor. The by-value `from` moves on to each corner, so the next leg starts where
    // the last one ended.
    static void ExpectClearWay(Vec3 from, const NavigationPath& path) {
        for (const Vec3& corner : path.Corners()) {
            EXPECT_FALSE(Physics::SphereCast({from + UP, corner - from}, 0.3f, Distance(from, corner)));
            from = corner;
        }
    }
};

TEST_F(NavigationTest, APathLeadsRoundAWallUntilTheWallIsGone) {
    const NavigationPath detour = Navigation::FindPath(START, GOAL);
    ASSERT_GT(detour.cornerCount, 1);
    EXPECT_FALSE(detour.isIncomplete);
    EXPECT_LT(Distance(detour.LastWaypoint(), GOAL), 0.3f);
    ExpectClearWay(START, detour);

    m_world.Find("Wall")->SetActive(false);
    // A single corner is the goal itself, which means a straight way.
    EXPECT_EQ(Navigation::FindPath(START, GOAL).cornerCount, 1);
    m_world.Find("Wall")->SetActive(true);
    EXPECT_GT(Navigation::FindPath(START, GOAL).cornerCount, 1);

    // The collider's centre is offset by -10, so the wall now spans x from -65 to -5 and leaves
    // the line at x = 0 free.
    m_world.Find("Wall")->SetPosition({-25, 0, 0});
    Tick(3);
    EXPECT_EQ(Navigation::FindPath(START, GOAL).cornerCount, 1) << "after it has slid aside";
}

TEST_F(NavigationTest, TilesShiftWithTheWorldWithoutBeingRebuilt) {
    Navigation::FindPath(START, GOAL);
    const int tiles = m_mesh.TileCount();

    const Vec3 shift(1003, -40, -517);
    m_world.SetPosition(shift);
    Tick(3);
    EXPECT_EQ(m_mesh.TileCount(), tiles);
    const NavigationPath path = Navigation::FindPath(START + shift, GOAL + shift);

    ASSERT_TRUE(path.IsValid());
    EXPECT_LT(Distance(path.LastWaypoint(), GOAL + shift), 0.3f);
    ExpectClearWay(START + shift, path);
}

TEST_F(NavigationTest, OnlyOpenGroundOnAMeshWithTheTagsCounts) {
    const Name land[] = {"Land"};
    const Name air[] = {"Air"};
    // The puddle at START reaches only 0.5 above the floor, unlike the pond with 1.5, and does not
    // close the ground.
    EXPECT_TRUE(Navigation::IsOnMesh(START + UP * 0.8f, 1.0f, land));
    EXPECT_FALSE(Navigation::IsOnMesh(START + UP * 1.5f, 1.0f));
    EXPECT_FALSE(Navigation::IsOnMesh(START, 1.0f, air));
    // The wall's face is at z = 0.5, only 0.1 away.
    EXPECT_FALSE(Navigation::IsOnMesh({0, 0, 0.6f}, 1.0f)) << "against the wall";
    EXPECT_FALSE(Navigation::IsOnMesh({-20, 0, 15}, 1.0f)) << "inside the house";
    EXPECT_FALSE(Navigation::IsOnMesh({20, 0, 20}, 1.0f)) << "in the pond";

    // The roof is at y = 4 with no way up, so the path is valid but ends short of it.
    const NavigationPath toRoof = Navigation::FindPath(GOAL, {-20, 4, 15});
    EXPECT_TRUE(toRoof.IsValid() && toRoof.isIncomplete);
    EXPECT_FALSE(Navigation::FindPath({0, 0, 100}, GOAL).IsValid());

    m_mesh.SetEnabled(false);
    EXPECT_FALSE(Navigation::HasAnyMesh());
}

}
