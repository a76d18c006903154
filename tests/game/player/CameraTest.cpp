/*
 * Checks how the follow camera deals with obstacles, presets, turning and shakes. Camera() spawns
 * a fresh rig with extra script fields for the camera component, and Part() reaches into the
 * latest rig to switch obstacles on or to move things. Distances are read along z, with the target
 * at the origin and the camera on the negative side.
 */
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/player/camera/SimpleRpgCamera.h"
#include "support/EngineTest.h"

namespace Velmorian {
namespace {

/// A camera five metres behind a target at the origin, and a wall and a tree that can be put between them.
class CameraTest : public GameTest {
protected:
    // The fields are pasted into the component's Lua table after its own entries, so they must be
    // valid table entries or empty. Each call points m_rig at the new rig, and Part() no longer
    // reaches the old one.
    SimpleRpgCamera& Camera(const std::string& fields) {
        m_rig = Spawn(R"(local S = require "lib/shapes"
            return object "Rig" {
              object "Target" {},
              object "Wall" { position = { 0, 0, -3.5 }, active = false, BoxCollider { size = { 9, 9, 1 } },
                              MeshRenderer { mesh = S.mesh { S.box { size = { 9, 9, 1 } } } } },
              object "Tree" { position = { 0, 0, -2 }, active = false, CapsuleCollider { radius = 0.4, height = 6 },
                              MeshRenderer { mesh = S.mesh { S.group { fadesNear = true, S.cylinder { radius = 0.4, height = 6 } } } } },
              object "Camera" {
                CameraShake { profiles = {
                  { name = "Quake", shakeIntensity = 6.2832, shakeDuration = 2, shakeDistance = 1, shakeDecay = 0.5 } } },
                SimpleRpgCamera { target = ref "Target", aimTarget = ref "Aim", collisionLayers = { "Default" }, )" +
                      fields + R"( },
                object "Aim" {},
              } })");
        Tick();
        return *m_rig->GetComponentInChildren<SimpleRpgCamera>();
    }

    GameObject& Part(std::string_view name) { return *m_rig->Find(name); }

    Ref<GameObject> m_rig;
};

TEST_F(CameraTest, JumpsInBeforeAWallAndEasesBackOut) {
    SimpleRpgCamera& camera = Camera("");
    Part("Wall").SetActive(true);
    Tick();
    // The wall is one metre thick about z = -3.5, so its near face is at -3, and the camera stops
    // 0.2 before it within a single frame.
    EXPECT_NEAR(Part("Camera").Position().z, -2.8f, 0.01f);
    Part("Wall").SetActive(false);
    Tick();
    // The way back is gradual: one frame covers about 0.6 of the 2.2 metres between 2.8 and 5.
    EXPECT_NEAR(camera.distance, 3.4f, 0.1f);
}

TEST_F(CameraTest, StandsInATreeThatIsSeenThroughButNotInAWallBehindIt) {
    Camera("");
    Part("Tree").SetActive(true);
    Tick();
    // The tree stands between camera and target, yet the full five metres remain, since its mesh
    // is marked fadesNear. The wall is not marked so.
    EXPECT_NEAR(Part("Camera").Position().z, -5.0f, 0.01f);
    Part("Wall").SetActive(true);
    Tick();
    EXPECT_NEAR(Part("Camera").Position().z, -2.8f, 0.01f);
}

TEST_F(CameraTest, FromAboveItFadesTheWallInstead) {
    SimpleRpgCamera& camera = Camera(R"(collisionStyle = "TopDown")");
    const auto alpha = [&] { return Part("Wall").GetComponent<Renderer>()->SharedMaterials().front()->GetColor().a; };
    Part("Wall").SetActive(true);
    RunFor(1.0f);
    EXPECT_NEAR(alpha(), 0.15f, 0.01f);
    // In this style the wall turns nearly transparent and the distance is left alone.
    EXPECT_EQ(camera.distance, 5.0f);
    Part("Wall").SetPosition({30, 0, 0});
    RunFor(1.0f);
    EXPECT_EQ(alpha(), 1.0f);
}

TEST_F(CameraTest, PresetsWrapAndTheShoulderViewKeepsTheWantedDistance) {
    SimpleRpgCamera& camera = Camera("presets = { { distance = 4 }, { distance = 8 }, { overShoulder = true } }");
    // The camera begins on the first preset, so two steps lead over the one with distance 8 to the
    // shoulder view.
    camera.CyclePresets();
    camera.CyclePresets();
    // Turning the wheel in the shoulder view must not alter the wanted distance, which stays 8
    // from the preset before.
    Devices::MouseWheel(1.0f);
    RunFor(1.0f);
    EXPECT_NEAR(camera.distance, 2.0f, 0.01f);
    EXPECT_EQ(camera.WantedDistance(), 8.0f);
    camera.CyclePresets();
    EXPECT_FALSE(camera.overShoulder);
    EXPECT_EQ(camera.WantedDistance(), 4.0f);

    SimpleRpgCamera& bare = Camera("");
    bare.CyclePresets();
    // With no presets there is nothing to step to, and the index stays at -1.
    EXPECT_EQ(bare.CurrentPreset(), -1);
}

TEST_F(CameraTest, SwingsBehindItsTargetTheShortWay) {
    SimpleRpgCamera& camera = Camera("");
    Part("Target").SetRotation(Euler(0, 170, 0));
    // Places the camera behind the target at 170 degrees, as the starting point for the swing.
    camera.Load(nullptr);
    Part("Target").SetRotation(Euler(0, -170, 0));
    camera.SetStayBehindTarget(true);
    for (int frame = 0; frame < 120; ++frame) {
        Tick();
        // The short way leads 20 degrees through 180, where the forward z stays at or below cos
        // 170, about -0.985. The long way would pass through 0 and reach +1.
        ASSERT_LT(Part("Camera").Forward().z, -0.98f);
    }
    EXPECT_NEAR(YawOf(Part("Camera").Forward()), -170.0f, 0.2f);
}

TEST_F(CameraTest, AShakeSwaysAboutTheFollowedPlaceAndDiesDown) {
    Camera("");
    Part("Camera").SendMessage("OnCameraShake", "Quake");
    // The times add up to 0.25, 1.25 and 2.25 seconds: full sway, half of it, and none once the
    // duration of 2 is over.
    for (const auto& [seconds, sway] : {std::pair(0.25f, 1.0f), {1.0f, 0.5f}, {1.0f, 0.0f}}) {
        RunFor(seconds);
        EXPECT_NEAR(Part("Camera").Position().x, sway, 0.02f);
    }
    Part("Camera").SendMessage("OnCameraShake", "Hiccup");
    EXPECT_TRUE(WasLogged("There is no camera shake profile named Hiccup"));
}

}
}
