/*
 * Tests scene scripts that act on the fog, the sky, a terrain's material and an object's position.
 * The zone tests move characters into a trigger and read the Environment component, and the others
 * read the state of the terrain or the object after some frames. Moves and destructions take
 * effect in the frames that follow, so a Tick() or RunFor() comes between the act and the check.
 */
#include "game/world/objects/EnvironmentScripts.h"

#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/Terrain.h"
#include "support/EngineTest.h"

using namespace Velmorian;

namespace {

using EnvironmentScriptsTest = GameTest;

TEST_F(EnvironmentScriptsTest, AZoneClearsTheFogForAnyoneAndChangesTheSkyOnlyForThePlayer) {
    GameObject& world = Spawn(R"(return object "World" {
        Environment { skybox = "skies/summer" },
        object "Zone" { layer = "Interactable", BoxCollider { size = { 10, 10, 10 }, trigger = true },
            Skyboxchangefog { otherSkybox = "skies/mountain" }, ChangeFogVisibility {} },
        object "Deer" { layer = "Player", position = { 30, 0, 0 }, CharacterMover { radius = 0.4, height = 1.8 } },
        object "Hero" { tag = "Player", layer = "Player", position = { -30, 0, 0 }, CharacterMover { radius = 0.4, height = 1.8 } },
    })");
    Environment& environment = *world.GetComponent<Environment>();
    const Skybox* summer = environment.skybox.Get();
    Tick();
    ASSERT_EQ(Environment::Current(), &environment);

    // The deer shares the hero's layer but lacks the "Player" tag. That separates the two scripts:
    // the fog clears for it, while the sky stays as it was.
    world.Find("Deer")->SetPosition({});
    Tick(2);
    EXPECT_FALSE(environment.fog);
    EXPECT_EQ(environment.skybox.Get(), summer) << "only the player changes the sky";

    // The switches that scene data wires to events.
    GameObject& zone = *world.Find("Zone");
    // The order matters, as each message starts from the fog left by the one before, beginning
    // with the fog off. The repeated DisableFog shows that it sets the state and doesn't flip it.
    // The first entry names std::pair because the braced ones can't fix the list's element type.
    for (const auto& [message, fog] : {std::pair("ToggleFog", true),
                                       {"ToggleFog", false},
                                       {"EnableFog", true},
                                       {"DisableFog", false},
                                       {"DisableFog", false}}) {
        zone.SendMessage(message);
        EXPECT_EQ(environment.fog, fog) << message;
    }

    // The fog has to be on again, or the hero's clearing of it couldn't be seen.
    zone.SendMessage("EnableFog");
    world.Find("Hero")->SetPosition({1, 0, 0});
    Tick(2);
    EXPECT_FALSE(environment.fog);
    ASSERT_TRUE(environment.skybox);
    EXPECT_NE(environment.skybox.Get(), summer);
}

TEST_F(EnvironmentScriptsTest, ATerrainWearsItsOwnCopyOfTheSectorMaterialOrNone) {
    GameObject& ground = Spawn(R"(return object "Ground" {
        Terrain { heights = { 0, 0, 0, 0 } },
        TerrainSectorMaterialEnforcer { materialTemplate = "materials/highland_ground", sectorCount = { 4, 2 }, sectorPosition = { 3, 1 } },
    })");
    Tick();
    auto& enforcer = *ground.GetComponent<TerrainSectorMaterialEnforcer>();
    const Terrain& terrain = *ground.GetComponent<Terrain>();
    const Material* copy = terrain.CustomMaterial();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, Assets::Load<Material>("materials/highland_ground"));
    // The sector's position goes into x and y and the sector count into z and w, so position (3,
    // 1) of (4, 2) becomes (3, 1, 4, 2).
    EXPECT_EQ(copy->GetVector("_Sector"), Vec4(3, 1, 4, 2));
    enforcer.EnsureMaterial();
    EXPECT_EQ(terrain.CustomMaterial(), copy) << "it keeps the copy that the terrain wears";

    // A Ref turns empty once its object is destroyed, so it can be tested after the material is
    // gone, which a raw pointer can't.
    const Ref<Material> old = terrain.CustomMaterial();
    Destroy(enforcer);
    Tick();
    EXPECT_FALSE(terrain.CustomMaterial());
    EXPECT_FALSE(old) << "its copy goes with it";
}

TEST_F(EnvironmentScriptsTest, AMoverGoesItsOwnWayAtItsSpeed) {
    GameObject& cloud = Spawn(R"(return object "Cloud" { rotation = { 0, 90, 0 },
        MoveInRelativeDirection { direction = { 0, 0, 1 }, speed = 2 } })");
    RunFor(1.0f);
    // The direction is local: a yaw of 90 degrees turns (0, 0, 1) towards +x, so one second at
    // speed 2 ends near (2, 0, 0). The tolerance of 0.1 allows 0.05 s of travel.
    const Vec3 way = Euler(0, 90, 0) * Vec3(0, 0, 2);
    EXPECT_NEAR(Distance(cloud.Position(), way), 0.0f, 0.1f);
}

}
