/*
 * Checks the rules of the scene's render components through their own state, without drawing a
 * frame: which camera has the screen, how rays and projected points fit together, who owns a
 * material, when the underwater effect takes over, what height a terrain has, and how a texture
 * takes PNG data. Objects come from snippets of Lua. Where a rule only acts as time passes, as for
 * destroyed objects and for diving, the test ticks before it looks.
 */
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using RenderSceneTest = EngineTest;

// The snapshot camera comes last but draws to a target, so it does not compete for the screen, and
// the backdrop loses by its depth of -1. All still counts both, and the disabled one as well.
TEST_F(RenderSceneTest, TheScreenGoesToTheDeepestThenTheLatestCameraAndMainNeedsItsTag) {
    Camera& main = *Spawn("return object 'Main' { tag = 'MainCamera', Camera {} }").GetComponent<Camera>();
    Camera& shot = *Spawn("return object 'Shot' { Camera { enabled = false } }").GetComponent<Camera>();
    Spawn("return object 'Backdrop' { Camera { depth = -1 } }");
    Spawn("return object 'Snapshot' { Camera {} }").GetComponent<Camera>()->SetTarget(&RenderTexture::Create(4, 4));
    EXPECT_EQ(Camera::OnScreen(), &main);
    EXPECT_EQ(Camera::All().size(), 4u);

    shot.SetEnabled(true);
    // Equal in depth to the main camera, the later one wins the screen, but Main goes by the tag
    // and stays.
    EXPECT_EQ(Camera::OnScreen(), &shot);
    EXPECT_EQ(Camera::Main(), &main);
    main.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderSceneTest, RaysAndProjectedPointsAgree) {
    const Camera& camera = *Spawn("return object 'Eye' { position = { 1, 2, 3 }, rotation = { 20, 90, 0 }, Camera {} }")
                                .GetComponent<Camera>();
    EXPECT_LT(Angle(camera.ViewportPointToRay({0.5f, 0.5f}).direction, camera.Owner().Forward()), 0.05f);

    const Vec3 upAndRight = camera.Owner().TransformPoint({2.0f, 1.0f, 10.0f});
    const Vec3 onScreen = camera.WorldToScreenPoint(upAndRight);
    EXPECT_GT(onScreen.x, float(camera.PixelSize().x) / 2.0f);
    EXPECT_GT(onScreen.y, float(camera.PixelSize().y) / 2.0f);
    // The z of a screen point is the distance along the camera's view, here the 10 given to
    // TransformPoint.
    EXPECT_NEAR(onScreen.z, 10.0f, 1e-3f);
    const Ray ray = camera.ScreenPointToRay(Vec2(onScreen));
    // Measured from the ray's own origin, which need not be the camera's position.
    EXPECT_LT(Angle(ray.direction, upAndRight - ray.origin), 0.05f);
}

TEST_F(RenderSceneTest, OwnMaterialsAreCopiedOnceSpareOthersAndGoWithTheirRenderer) {
    const GameObject& original = Load("return object 'Body' { MeshRenderer { materials = { 'materials/ice' } } }");
    Renderer& first = *Instantiate(original).GetComponent<Renderer>();
    Renderer& second = *Instantiate(original).GetComponent<Renderer>();

    // The first call to Materials makes the copy and later calls return the same one, while
    // SharedMaterials looks at the common material without copying.
    const Ref<Material> own = first.Materials()[0];
    own->SetFloat("_Amount", 0.5f);
    EXPECT_EQ(own->GetShader(), Shader::Ice);
    EXPECT_EQ(first.Materials()[0].Get(), own.Get());
    EXPECT_FALSE(second.SharedMaterials()[0]->HasProperty("_Amount"));

    Destroy(first.Owner());
    Tick(2);
    // Destruction waits for the ticks. After them the Ref reads as false, as the copy went with
    // its renderer, while the material that the second one uses remains.
    EXPECT_FALSE(own);
    EXPECT_TRUE(second.SharedMaterials()[0]);
}

TEST_F(RenderSceneTest, DivingSwitchesTheAirEffectsOffAndSurfacingSwitchesThemAllOn) {
    Spawn("return object 'Lake' { Ocean {}, object 'Grid' { OceanGrid { size = { 10, 10 } } } }");
    GameObject& eye = Spawn(R"(return object 'Eye' {
        Camera {}, DynamicFog {}, PostEffectsStack { enabled = false }, UnderwaterEffect { enabled = false } })");
    // Gives the states in the order underwater, fog, stack, after a tick that lets the water take
    // note of the new position.
    const auto effectsAt = [&](Vec3 position) {
        eye.SetPosition(position);
        Tick();
        return std::array{eye.GetComponent<UnderwaterEffect>()->IsEnabled(),
                          eye.GetComponent<DynamicFog>()->IsEnabled(),
                          eye.GetComponent<PostEffectsStack>()->IsEnabled()};
    };
    // The underwater effect was disabled and still comes on, so the water is watched even while
    // the effect is off.
    EXPECT_EQ(effectsAt({0, -1, 0}), (std::array{true, false, false}));
    EXPECT_EQ(effectsAt({0, 1, 0}), (std::array{false, true, true})) << "the one that was off comes on too";
    // Within the waves the surface around the eye has no faces towards it.
    EXPECT_EQ(effectsAt({0, 0.03f, 0}), (std::array{true, false, false}));
    // The effects are those that it found the first time: one added later is left alone.
    eye.AddComponent<DynamicFog>();
    // At x = 6 the eye is as deep as before but beyond the grid, which is 10 wide and reaches 5 to
    // each side. With no water above it, it counts as in the air.
    EXPECT_EQ(effectsAt({6, -1, 0}), (std::array{false, true, true}));
    EXPECT_EQ(effectsAt({0, -1, 0})[0], true);
    // The late fog stays on under water, where the first one is off.
    EXPECT_TRUE(eye.GetComponents<DynamicFog>().back()->IsEnabled());
}

TEST_F(RenderSceneTest, TerrainHeightsFollowTheAlternatingDiagonalsAndMatchTheContentBuilder) {
    // The remainder of 7 makes neighbouring heights jump, so the four corners of a square seldom
    // lie in one plane and the wrong diagonal would give other heights between them. The probes
    // take their heights from the Lua side.
    GameObject& root = Spawn(R"(
        local land = require("lib/scenery/landscape").new(8, 2, function(x, z) return (x * 3 + z * z * 5 + x * z) % 7 end)
        local probes, random = {}, rng(1)
        for i = 1, 40 do probes[i] = object "Probe" { position = land.position { random(-4, 3.9), random(-4, 3.9) } } end
        return object "World" { land.terrain {}, object "Probes" { probes } })");
    const Terrain& terrain = *root.GetComponentInChildren<Terrain>();
    for (const GameObject* probe : root.Find("Probes")->Children())
        EXPECT_NEAR(terrain.HeightAt(probe->Position()), probe->Position().y, 1e-4f);
    // A point far outside gets the height of the nearest corner of the terrain.
    EXPECT_FLOAT_EQ(terrain.HeightAt({-50.0f, 0.0f, -50.0f}), terrain.Heights()[0]);

    // Five heights cannot fill a square grid. The error is announced first, as spawning the
    // terrain raises it.
    ExpectError("A terrain needs a square");
    Spawn("return object 'Torn' { Terrain { heights = { 1, 2, 3, 4, 5 } } }");
}

TEST_F(RenderSceneTest, TexturesSurvivePngAndRefuseDamagedBytes) {
    Bitmap picture(3, 2);
    // A pixel in a corner, with four different channels and partly transparent, would give away
    // swapped rows, columns or channels and colours changed by their alpha.
    picture.At(2, 0) = {10, 20, 30, 40};
    std::vector<uint8_t> png = picture.EncodePng();

    Texture& texture = Texture::Create();
    ASSERT_TRUE(texture.Decode(png));
    EXPECT_TRUE(std::ranges::equal(texture.GetBitmap().Pixels(), picture.Pixels()));

    png.resize(png.size() / 2);
    EXPECT_FALSE(texture.Decode(png));
    EXPECT_FALSE(texture.Decode({}));
    // A failed decoding leaves the last good picture in place.
    EXPECT_EQ(texture.Width(), 3);
}

}
