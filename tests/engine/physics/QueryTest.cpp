/*
 * Compares what the physics queries report with answers known from geometry or from a plain search
 * through every collider. Scenes are altered through setters and queried in the same frame, mostly
 * without a tick between, so an answer from a stale shape or position would show. Two tests go
 * past the Physics functions to the world's collider index: one checks the candidates it finds by
 * bounds, the other its account of whether solids in an area have changed.
 */
#include "PhysicsTest.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Terrain.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, RaysAndSpheresMeetEveryKindOfColliderWhereItsScaledSurfaceIs) {
    // Expected distances to a thing at z = 10. The box is doubled along x and then turned, so that
    // side faces the ray: 10 - 1. A sphere takes the largest scale for its radius: centre 11,
    // radius 3. The capsules show their end, 10 - 2, or their side, 10 - 0.5. The mover stays
    // upright despite its rotation, which leaves its radius: 10 - 0.35. The mesh is scaled by 5
    // along z: 10 - 2.5.
    const std::pair<const char*, float> cases[] = {
        {"BoxCollider { size = { 1, 1, 3 } }, rotation = { 0, 90, 0 }, scale = { 2, 1, 1 }", 9.0f},
        {"SphereCollider { radius = 1, center = { 0, 0, 1 } }, scale = { 3, 1, 1 }", 8.0f},
        {"CapsuleCollider { radius = 0.5, height = 4, axis = 2 }", 8.0f},
        {"CapsuleCollider { radius = 0.5, height = 4, axis = 0 }", 9.5f},
        {"CharacterMover { center = { 0, 0, 0 } }, rotation = { 90, 0, 0 }", 9.65f},
        {"MeshCollider { mesh = require('lib/shapes').mesh { require('lib/shapes').box { size = { 1, 1, 1 } } } }, "
         "scale = { 2, 2, 5 }",
         7.5f},
    };
    for (const auto& [collider, distance] : cases) {
        SCOPED_TRACE(collider);
        GameObject& thing = Place(collider);
        thing.SetPosition({0, 0, 10});

        // The direction is 3 long, yet the distance must come out in metres and not in multiples
        // of it.
        const auto ray = Physics::Raycast({{}, FORWARD * 3.0f});
        const auto sphere = Physics::SphereCast({{}, FORWARD}, 0.25f);
        ASSERT_TRUE(ray && sphere);
        EXPECT_NEAR(ray->distance, distance, 0.002f);
        // The distance is how far the sphere's centre travels, so it ends one radius early, while
        // the hit point lies on the surface.
        EXPECT_NEAR(sphere->distance, distance - 0.25f, 0.002f);
        for (const RaycastHit& hit : {*ray, *sphere}) {
            EXPECT_THAT(hit.point, IsNear(FORWARD * distance, 0.002f));
            EXPECT_THAT(hit.normal, IsNear(-FORWARD, 0.01f));
        }
        EXPECT_FALSE(Physics::Linecast({}, FORWARD * (distance - 0.01f)));
        EXPECT_THAT(Physics::OverlapSphere({}, distance - 0.01f), IsEmpty());
        EXPECT_THAT(Physics::OverlapSphere({}, distance + 0.01f), ElementsAre(ray->collider));
        // Removed at once, so the next case's ray does not meet this one.
        DestroyNow(&thing);
    }
}

TEST_F(QueryTest, AColliderReshapedInTheFrameIsMetWhereItNowIs) {
    // The new shapes bring the surface to a known place: 10 - 2 for the box and the capsule, 9 - 1
    // for the sphere with its shifted centre, 10 - 1 for the mover.
    const struct {
        const char* collider;
        std::function<void(GameObject&)> change;
        float distance;
    } cases[] = {
        {"BoxCollider {}",
         [](GameObject& thing) {
             thing.GetComponent<BoxCollider>()->SetSize({1, 1, 4});
         },
         8.0f},
        {"SphereCollider {}",
         [](GameObject& thing) {
             thing.GetComponent<SphereCollider>()->SetRadius(1.0f);
             thing.GetComponent<SphereCollider>()->SetCenter({0, 0, -1});
         },
         8.0f},
        {"CapsuleCollider { radius = 0.5, height = 2 }",
         [](GameObject& thing) {
             thing.GetComponent<CapsuleCollider>()->SetAxis(2);
             thing.GetComponent<CapsuleCollider>()->SetHeight(4.0f);
         },
         8.0f},
        {"CharacterMover { center = { 0, 0, 0 } }",
         [](GameObject& thing) { thing.GetComponent<CharacterMover>()->SetRadius(1.0f); }, 9.0f},
    };
    for (const auto& [collider, change, distance] : cases) {
        SCOPED_TRACE(collider);
        GameObject& thing = Place(collider);
        thing.SetPosition({0, 0, 10});
        // Makes the queries meet the old shape first, so that anything they kept of it would spoil
        // the second ray.
        ASSERT_TRUE(Physics::Raycast({{}, FORWARD}));

        change(thing);
        const auto hit = Physics::Raycast({{}, FORWARD});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, distance, 0.002f);
        // Reaches just 0.1 m past the new surface, so the overlap search has to know the new
        // bounds too.
        EXPECT_THAT(Physics::OverlapSphere({0, 0, distance - 0.1f}, 0.2f), ElementsAre(hit->collider));
        DestroyNow(&thing);
    }
}

TEST_F(QueryTest, TerrainCollidesWhereItIsDrawnAlsoAfterAShift) {
    GameObject& land = PlaceTerrain("math.sin(x * 1.3) + math.cos(z * x)");
    // The land now spans 64 m from x = 500 and z = 300, which holds the starting points below, and
    // its surface lies between -22 and -18, under their height of -10.
    land.SetPosition({500, -20, 300});
    const Terrain& terrain = *land.GetComponent<Terrain>();

    RandomStream random;
    for (int i = 0; i < 200; ++i) {
        // Every other ray is upright and runs along the cells' edges.
        Vec3 start(random.Range(520.0f, 540.0f), -10, random.Range(320.0f, 340.0f));
        if (i % 2) start = glm::floor(start);
        // The sideways part is shorter than 1, so a slanted ray stays within 45 degrees of
        // straight down.
        const Vec3 direction = i % 2 ? DOWN : DOWN + Flat(random.InsideUnitSphere());
        const auto hit = Physics::Raycast({start, direction});
        ASSERT_TRUE(hit) << i;
        ASSERT_NEAR(hit->point.y, terrain.HeightAt(hit->point), 0.002f) << i;
        ASSERT_GT(hit->normal.y, 0.0f);
    }
}

TEST_F(QueryTest, MasksTriggersAndSwitchesDecideWhatIsMetWithinTheFrame) {
    Collider* around = Place("BoxCollider {}").GetComponent<Collider>();
    Collider* far = Place("position = { 0, 0, 9 }, layer = 'Enemy', SphereCollider {}").GetComponent<Collider>();
    Collider* zone = Place("position = { 0, 0, 3 }, SphereCollider { trigger = true }").GetComponent<Collider>();
    Collider* near = Place("position = { 0, 0, 6 }, SphereCollider {}").GetComponent<Collider>();
    const auto first = [](LayerMask layers = Physics::ALL_LAYERS, Triggers triggers = Triggers::Ignore) {
        const auto hit = Physics::Raycast({{}, FORWARD}, INFINITE, layers, triggers);
        return hit ? hit->collider : nullptr;
    };

    // The ray starts inside `around`, which it does not report, and triggers are ignored by
    // default, so `near` at z = 6 comes first.
    EXPECT_EQ(first(), near);
    EXPECT_EQ(first(Physics::ALL_LAYERS, Triggers::Include), zone);
    EXPECT_EQ(first(LayerMask::Of(LayerByName("Enemy"))), far);
    // An empty mask holds no layer, so nothing can be met.
    EXPECT_EQ(first({}), nullptr);
    EXPECT_EQ(Physics::RaycastAll({{}, FORWARD}).size(), 2u);
    // A ray without a direction meets nothing.
    EXPECT_FALSE(Physics::Raycast({{}, {}}));
    EXPECT_THAT(Physics::OverlapCapsule({}, FORWARD * 6.0f, 0.1f), ElementsAre(around, near));
    // The sizes are half extents. Turned by 90 degrees, the long side runs along x from 0 to 6 and
    // reaches `far`; unturned it would stay beyond x = 2.9.
    EXPECT_THAT(Physics::OverlapBox({3, 0, 9}, {0.1f, 0.1f, 3}, Euler(0, 90, 0)), ElementsAre(far));

    // From here on the changes add up, with a query after each and no tick: what was switched,
    // moved or put on another layer must count at once.
    near->SetEnabled(false);
    EXPECT_EQ(first(), far);
    zone->SetTrigger(false);
    EXPECT_EQ(first(), zone);
    zone->Owner().SetPosition({5, 0, 3});
    EXPECT_EQ(first(), far);
    far->Owner().SetLayer(0);
    EXPECT_EQ(first(LayerMask::Of(0)), far);
    far->Owner().SetActive(false);
    EXPECT_EQ(first(), nullptr);
}

TEST_F(QueryTest, TheIndexFindsTheCollidersWhoseBoundsQualifyWhileACrowdMovesComesAndGoes) {
    RandomStream random(3);
    std::vector<Collider*> colliders;
    for (int i = 0; i < 300; ++i) {
        GameObject& thing = Place(i % 3 ? "SphereCollider { radius = 0.4 }" : "BoxCollider { size = { 3, 1, 0.5 } }");
        thing.SetPosition({random.Range(-20.0f, 20.0f), random.Range(0.0f, 2.0f), random.Range(-20.0f, 20.0f)});
        colliders.push_back(thing.GetComponent<Collider>());
    }
    const auto step = [&](Collider& collider) {
        GameObject& thing = collider.Owner();
        // The draw leaves out its upper end, so of ten values one jumps anywhere, one swaps the
        // layer and eight drift by less than 0.3 m.
        switch (random.Range(0, 10)) {
        case 0: thing.SetPosition({random.Range(-20.0f, 20.0f), 0, random.Range(-20.0f, 20.0f)}); break;
        case 1: thing.SetLayer(thing.Layer() ? 0 : LayerByName("Enemy")); break;
        default: thing.SetPosition(thing.Position() + random.InsideUnitSphere() * 0.3f);
        }
    };
    // Colliders are made in order, so these lists are in the order of their ids, as the index gives them too.
    const auto expect = [&](std::span<ColliderProxy* const> found, auto qualifies) {
        std::vector<Collider*> expected;
        for (Collider* collider : colliders)
            if (collider->IsActiveAndEnabled() && qualifies(collider->WorldBounds())) expected.push_back(collider);
        std::vector<Collider*> actual;
        for (const ColliderProxy* proxy : found) actual.push_back(&proxy->collider);
        EXPECT_EQ(actual, expected);
    };

    ColliderIndex& index = PhysicsWorld::Get().colliders;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        // Every fifth round switches 20 picks on or off. One drawn twice ends as it was.
        if (round % 5 == 4) {
            for (int i = 0; i < 20; ++i) {
                GameObject& thing = colliders[random.Range(0, 300)]->Owner();
                thing.SetActive(!thing.IsActiveSelf());
            }
        }
        for (int search = 0; search < 10; ++search) {
            // Moves 40 colliders right before each search, so the index has to take in changes
            // between ticks.
            for (int i = 0; i < 40; ++i) step(*colliders[random.Range(0, 300)]);
            const Vec3 center(random.Range(-20.0f, 20.0f), 1.0f, random.Range(-20.0f, 20.0f));
            const Bounds area = Bounds::FromCenter(center, Vec3(random.Range(0.0f, 6.0f)));
            const Ray ray{center, random.InsideUnitSphere()};
            expect(index.Near(area, {Physics::ALL_LAYERS}), [&](const Bounds& box) { return area.Intersects(box); });
            expect(index.Along(ray, 10.0f, 0.5f, {Physics::ALL_LAYERS}),
                   [&](const Bounds& box) { return ClipRay(ray, 10.0f, box, 0.5f).has_value(); });
        }
        Tick();
    }
}

TEST_F(QueryTest, TheIndexTellsWhetherAnySolidInAnAreaChangedSinceThen) {
    GameObject& walker = Place("layer = 'Enemy', CharacterMover {}", "Walker");
    GameObject& post = Place("position = { 1, 0, 0 }, BoxCollider {}", "Post");
    GameObject& trigger = Place("position = { 0.5, 0, 0 }, SphereCollider { radius = 0.3, trigger = true }");
    GameObject& far = Place("position = { 20, 0, 0 }, BoxCollider {}", "Far");
    GameObject& wall = Place("position = { 0, 0, 30 }, BoxCollider { size = { 40, 2, 1 } }", "Wall");
    ColliderIndex& index = PhysicsWorld::Get().colliders;
    const Bounds near = Bounds::FromCenter({0, 1, 0}, {1, 2, 1});

    // Whether the area near the walker counts as unchanged after each.
    const std::vector<std::tuple<const char*, std::function<void()>, bool>> changes = {
        {"a mover turned on the spot", [&] { walker.SetRotation(AngleAxis(1.0f, UP)); }, true},
        {"a trigger moved",
         [&] {
             trigger.SetPosition({0, 0, 0.2f});
         },
         true},
        {"a solid moved far off",
         [&] {
             far.SetPosition({21, 0, 0});
         },
         true},
        {"a solid moved beside it",
         [&] {
             post.SetPosition({0.8f, 0, 0});
         },
         false},
        {"a solid switched off", [&] { post.SetActive(false); }, false},
        {"a solid switched on", [&] { post.SetActive(true); }, false},
        {"a solid too large to note by place moved, though far off",
         [&] {
             wall.SetPosition({0, 0, 31});
         },
         false},
    };
    for (const auto& [what, change, unchanged] : changes) {
        // Takes in what the case before left pending, so that the count read next is not blamed
        // for it. There is no refresh after the change: the question itself has to notice it.
        index.Refresh();
        const std::uint64_t since = index.ChangeCount();
        change();
        EXPECT_EQ(index.SolidsUnchangedSince(near, since), unchanged) << what;
    }
}

TEST_F(QueryTest, TheNearestHitPassesOverWhatDoesNotCount) {
    Place("position = { 0, 0, 3 }, BoxCollider {}", "Hedge");
    Place("position = { 0, 0, 6 }, BoxCollider {}", "Wall");
    Place("position = { 0, 0, 1.5 }, SphereCollider { radius = 0.3, trigger = true }", "Trigger");
    // Lets the trigger through, so it is the query and not this filter that passes over the
    // trigger.
    const auto notHedge = [](const Collider& collider) { return collider.Owner().GetName() != "Hedge"; };
    for (const float radius : {0.0f, 0.2f}) {
        const auto hit = Physics::NearestHit({{0, 0, 0}, {0, 0, 1}}, radius, 20.0f, Physics::ALL_LAYERS, notHedge);
        ASSERT_TRUE(hit) << radius;
        EXPECT_EQ(hit->collider->Owner().GetName(), "Wall") << radius;
        // Radius 0 acts as a ray and meets the wall's face at 5.5. The sphere of 0.2 stops with
        // its centre at 5.3.
        EXPECT_NEAR(hit->distance, 5.5f - radius, 0.01f) << radius;
    }
}

TEST_F(QueryTest, ASphereThatStartsInAColliderHitsItOnlyWhenHeadingIntoIt) {
    Place("position = { 0, 0, 0.6 }, SphereCollider {}");
    const auto inward = Physics::SphereCast({{}, FORWARD}, 0.3f);
    ASSERT_TRUE(inward);
    // The two overlap from the start, so there is no way to travel before the hit.
    EXPECT_EQ(inward->distance, 0.0f);
    EXPECT_FALSE(Physics::SphereCast({{}, -FORWARD}, 0.3f));
}

}
