/*
 * Draws small scenes into an offscreen context and judges them by the colours of single pixels, by
 * counts of pixels and by the number of draw calls. The fixture sets up a square window and a
 * camera, tests add objects from snippets of Lua, and each look at a pixel draws a new frame, so a
 * change to the scene shows in the next check. The scenes cover targets, batching, shadows,
 * clearing near the lens, lamps, skins and camera effects; the later tests draw sprites, text,
 * fades and masks over them. The last test needs no graphics and only reads UTF-8.
 */
#include "engine/render/Graphics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// A camera at z = -10 that looks at the origin, in white light from all sides against black.
class GraphicsTest : public EngineTest {
protected:
    static constexpr int SIDE = 96;

    GraphicsTest() {
        Screen::SetWindowSize({SIDE, SIDE});
        m_stage = Add(R"(position = { 0, 0, -10 }, Camera {},
            Environment { skyLight = "#FFFFFF", groundLight = "#FFFFFF", fogColor = "#000000", fog = false })");
    }

    // The fields are pasted into the table of a new object, behind a prelude that defines S and
    // cube, so a snippet can use both. With vary = 0 a cube has exactly the colour it was given,
    // which the comparisons with RED and GREEN rely on.
    GameObject& Add(const std::string& fields) {
        return Spawn(
            "local S = require 'lib/shapes'\n"
            "local function cube(color) return S.mesh { S.box { size = { 2, 2, 2 }, color = color, vary = 0 } } end\n"
            "return object 'Thing' { " +
            fields + " }");
    }
    // Keeps the frame's statistics as well, so a check of m_stats speaks of the latest frame
    // drawn, including one drawn by ColorAt.
    Bitmap Draw() {
        m_stats = m_graphics.DrawFrame();
        return m_graphics.ReadFrame();
    }
    // Finds the pixel through the camera on screen, so there has to be one. Both the screen point
    // and the rows of the bitmap count upwards from the bottom.
    Rgba8 ColorAt(Vec3 point) {
        const Vec3 pixel = Camera::OnScreen()->WorldToScreenPoint(point);
        return Draw().At(int(pixel.x), int(pixel.y));
    }
    // The function stays registered and runs again at later draws, so whatever it captures by
    // reference has to outlive the last of them.
    void Overlay(std::function<void(DrawList&)> fill) {
        RenderWorld::Get().DrawingOverlay.Add(&m_graphics, std::move(fill));
    }

    // Members are made in this order and destroyed in reverse, so the context is there before the
    // graphics and outlives them.
    OffscreenContext m_context;
    Graphics m_graphics;
    FrameStats m_stats;
    Ref<GameObject> m_stage;
};

constexpr Rgba8 BLACK{0, 0, 0, 255}, RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255};

std::ptrdiff_t Count(const Bitmap& bitmap, Rgba8 color) {
    return std::ranges::count(bitmap.Pixels(), color);
}

/// The pixels of which some channel differs by more than a glance would miss.
std::ptrdiff_t CountChanged(const Bitmap& before, const Bitmap& after) {
    std::ptrdiff_t changed = 0;
    for (std::size_t i = 0; i < before.Pixels().size(); ++i) {
        const Rgba8 a = before.Pixels()[i], b = after.Pixels()[i];
        // The largest difference among red, green and blue decides, and up to 4 of 255 steps pass
        // as equal. Both bitmaps must have the same size, since one index serves for the two.
        changed += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 4;
    }
    return changed;
}

TEST_F(GraphicsTest, ATargetIsFilledUprightOnlyWhileItsCameraIsOn) {
    // Targets are filled during a tick, when the world announces that they are due, and not by
    // Draw.
    RenderWorld::Get().TargetDue.Add(&m_graphics, &Graphics::DrawToTarget);
    Add("position = { -3, 3, 0 }, MeshRenderer { mesh = cube '#FF0000' }");
    RenderTexture& target = RenderTexture::Create(20, 20);
    GameObject& eye = Add("position = { 0, 0, -10 }, active = false, Camera {}");
    eye.GetComponent<Camera>()->SetTarget(&target);
    Tick();
    EXPECT_EQ(Count(target.GetBitmap(), RED), 0);

    eye.SetActive(true);
    Tick();
    // The cube stands up and to the left, and rows count from the bottom. A picture upside down
    // would be red at (4, 4), one turned by half a circle or mirrored would miss (4, 15).
    EXPECT_EQ(target.GetBitmap().At(4, 15), RED);
    EXPECT_EQ(target.GetBitmap().At(4, 4), BLACK);
    EXPECT_EQ(target.GetBitmap().At(15, 15), BLACK);
}

TEST_F(GraphicsTest, SceneryAndEqualMeshesShareDrawCallsAndWhatIsOutOfSightCostsNothing) {
    // The cube is made once and passed to the function that map calls, so the four objects share
    // one mesh.
    const std::string row = R"(map({ 1, 2, 3, 4 }, (function(mesh) return function(x)
        return object "Cube" { position = { x, 0, 0 }, MeshRenderer { mesh = mesh, castShadows = false } } end end)(cube '#FF0000')))";
    Add("position = { 0, 0, -80 }, " + row);
    Add("static = true, position = { 0, 0, -80 }, " + row);
    Draw();
    // Both rows stand at z = -80, behind the camera at z = -10, which looks the other way.
    EXPECT_EQ(m_stats.drawCalls, 0);

    Add(row);
    GameObject& scenery = Add("static = true, position = { 0, 3, 0 }, " + row);
    EXPECT_EQ(ColorAt({2, 3, 0}), RED);
    // One call serves the four moving cubes and another the four static ones. Each cube has 6
    // sides of 2 triangles, hence the 12 below.
    EXPECT_EQ(m_stats.drawCalls, 2);
    EXPECT_EQ(m_stats.triangles, 2 * 4 * 12);

    // Scenery may be drawn together, yet switching its parent off has to take it out of the next
    // frame.
    scenery.SetActive(false);
    EXPECT_EQ(ColorAt({2, 3, 0}), BLACK);
}

TEST_F(GraphicsTest, SceneryAndActorsBothCastShadows) {
    // Looks down at the floor from above, with the floating cubes clear of the points that are
    // tested.
    m_stage->SetPositionAndRotation({0, 6, -10}, Euler(30, 0, 0));
    // With sky and ground black the sun is the only light, so a place in shadow is exactly BLACK.
    // Turned by 90 degrees it shines straight down, which puts each shadow right below its cube.
    Add("Environment { skyLight = '#000000', groundLight = '#000000' }, rotation = { 90, 0, 0 }, Light { kind = "
        "'Directional' }");
    Add("static = true, MeshRenderer { mesh = S.mesh { S.box { size = { 20, 0.1, 20 }, color = '#00FF00', vary = 0 } } "
        "}");
    Add("static = true, position = { -3, 4, 0 }, MeshRenderer { mesh = cube '#FF0000' }");
    GameObject& actor = Add("position = { 3, 4, 0 }, MeshRenderer { mesh = cube '#FF0000' }");
    EXPECT_EQ(ColorAt({-3, 0, 0}), BLACK);
    EXPECT_EQ(ColorAt({0, 0, 0}), GREEN);
    EXPECT_EQ(ColorAt({3, 0, 0}), BLACK);

    // The shadow has to leave the floor at x = 3 along with the cube, so a shadow kept from an
    // earlier frame would fail here.
    actor.SetPosition({0, 4, 0});
    EXPECT_EQ(ColorAt({3, 0, 0}), GREEN);
}

TEST_F(GraphicsTest, ASunTooFaintToShowAShadowCastsNone) {
    m_stage->SetPositionAndRotation({0, 6, -10}, Euler(30, 0, 0));
    Add("Environment { skyLight = '#000000', groundLight = '#000000' }, rotation = { 90, 0, 0 }, Light { kind = "
        "'Directional', intensity = 0.2 }");
    Add("static = true, MeshRenderer { mesh = S.mesh { S.box { size = { 20, 0.1, 20 }, color = '#00FF00', vary = 0 } } "
        "}");
    Add("static = true, position = { -3, 4, 0 }, MeshRenderer { mesh = cube '#FF0000' }");
    Add("position = { 3, 4, 0 }, MeshRenderer { mesh = cube '#FF0000' }");
    const Rgba8 open = ColorAt({0, 0, 0});
    // Without this, a floor that is black everywhere would pass the comparisons below.
    EXPECT_GT(open.g, 0);
    EXPECT_EQ(ColorAt({-3, 0, 0}), open);
    EXPECT_EQ(ColorAt({3, 0, 0}), open);
}

TEST_F(GraphicsTest, OnlySceneryClearsAwayNearTheLens) {
    // Half a metre before the lens, a box of faces that fade near it: as scenery, or as a moving mesh.
    for (const bool scenery : {true, false}) {
        // The faces carry fadesNear in both turns and only the static flag differs. The near face
        // is at z = -8.5 - 1 = -9.5, and the camera at -10. Doubled braces are how fmt writes a
        // single one.
        GameObject& box =
            Add(fmt::format("static = {}, position = {{ 0, 0, -8.5 }}, MeshRenderer {{ mesh = S.mesh {{ "
                            "S.group {{ fadesNear = true, S.box {{ size = {{ 2, 2, 2 }}, color = '#FF0000', "
                            "vary = 0 }} }} }}, castShadows = false }}",
                            scenery));
        EXPECT_EQ(ColorAt({0, 0, -9.5f}), scenery ? BLACK : RED) << (scenery ? "scenery" : "a moving mesh");
        // Removed at once, so that the next box is not drawn over this one.
        DestroyNow(&box);
    }
}

TEST_F(GraphicsTest, NearTheLensOtherFiguresAndWhatTheyHoldClearAwayButNotTheOneFollowed) {
    // A figure whose body is a box and whose hand holds another 2.5 m to its right. Put at 0 or at -2.5, the one or
    // the other stands half a metre before the lens, and the rest out of sight.
    const std::string box = "S.box { size = { 2, 2, 2 }, color = '#FF0000', vary = 0, bone = 0 }";
    // The hand's box is an ordinary mesh under the figure's bone, not part of its skin, so the
    // cases at x = -2.5 show that what is held follows the rule of its holder.
    const std::string figure =
        "object 'Hips' { object 'Hand' { position = { 2.5, 0, 0 }, MeshRenderer { mesh = S.mesh { " + box +
        " }, castShadows = false } } }, SkinnedMeshRenderer { rootBone = ref 'Hips', bones = { ref 'Hips' }, "
        "castShadows = false, mesh = S.mesh { " +
        box + " } }";
    Camera& camera = *m_stage->GetComponent<Camera>();
    // An empty object is enough, as it only has to be a subject other than the figure.
    GameObject& another = Add("");
    enum class Followed { None, Another, Itself };
    const struct {
        float x;
        Followed followed;
        Rgba8 seen;
    } cases[] = {
        {0.0f, Followed::Another, BLACK}, {-2.5f, Followed::Another, BLACK}, {0.0f, Followed::Itself, RED},
        {-2.5f, Followed::Itself, RED},   {0.0f, Followed::None, RED},
    };
    for (const auto& [x, followed, seen] : cases) {
        GameObject& body = Add(fmt::format("position = {{ {}, 0, -8.5 }}, ", x) + figure);
        camera.SetSubject(followed == Followed::Another ? &another : followed == Followed::Itself ? &body : nullptr);
        EXPECT_EQ(ColorAt({0, 0, -9.5f}), seen) << "at " << x << ", following " << int(followed);
        DestroyNow(&body);
    }
}

TEST_F(GraphicsTest, EachLampLightsWhatIsNearIt) {
    Add("Environment { skyLight = '#000000', groundLight = '#000000', fog = false }");
    for (const auto& [x, color] : {std::pair(-3, "#FF0000"), std::pair(3, "#00FF00")})
        Add(fmt::format("position = {{ {0}, 0, 0 }}, MeshRenderer {{ mesh = cube '#FFFFFF' }}, "
                        "object 'Lamp' {{ position = {{ 0, 0, -2 }}, Light {{ color = '{1}', range = 6 }} }}",
                        x, color));
    // A lamp is 1 m before the face of its own cube. To the middle of the other face it is 6
    // across and 1 deep, about 6.08 m, just beyond its range of 6, so hardly any of the other
    // colour may show.
    const Rgba8 left = ColorAt({-3, 0, -1}), right = ColorAt({3, 0, -1});
    EXPECT_GT(left.r, 60);
    EXPECT_LT(left.g, 20);
    EXPECT_GT(right.g, 60);
    EXPECT_LT(right.r, 20);
}

TEST_F(GraphicsTest, ASkinFollowsItsBonesAndDissolvesOrFreezesLikeARigidMesh) {
    GameObject& body = Add(R"(object "Fixed" {}, object "Moving" { position = { 0, 1, 0 } },
        SkinnedMeshRenderer { bones = { ref "Fixed", ref "Moving" }, mesh = S.mesh {
            S.box { size = { 2, 2, 2 }, color = "#FF0000", vary = 0, bone = 0, position = { -3, 0, 0 } },
            S.box { size = { 2, 2, 2 }, color = "#00FF00", vary = 0, bone = 1 } } })");
    // The bone goes from (0, 1, 0) to (3, 1, 0), and its box moves by that difference of 3 from
    // where it was modelled. The box on the fixed bone stays.
    body.Find("Moving")->SetLocalPosition({3, 1, 0});
    EXPECT_EQ(ColorAt({-3, 0, 0}), RED);
    EXPECT_EQ(ColorAt({0, 0, 0}), BLACK);
    EXPECT_EQ(ColorAt({3, 0, 0}), GREEN);

    const GameObject& rigid = Add("position = { 0, 3, 0 }, MeshRenderer { mesh = cube '#FF0000' }");
    EXPECT_EQ(ColorAt({0, 3, 0}), RED);
    // Materials gives each renderer copies of its own, so the changes below reach these two
    // objects alone.
    const std::array materials{body.GetComponent<Renderer>()->Materials()[0],
                               rigid.GetComponent<Renderer>()->Materials()[0]};
    const auto forBoth = [&](const std::function<void(Material&)>& change) {
        for (Material* material : materials) change(*material);
    };
    // Counts what is not background, which works because the body and the cube are all there is to
    // see.
    const auto shown = [&] { return SIDE * SIDE - Count(Draw(), BLACK); };
    const auto whole = shown();
    forBoth([](Material& material) { material.SetShader(Shader::Dissolve); });
    // Until an amount is set, the dissolving shader leaves out nothing.
    EXPECT_EQ(shown(), whole);
    forBoth([](Material& material) { material.SetFloat("_Amount", 0.55f); });
    // Which pixels go is left open; only a share between a quarter and three quarters has to
    // remain, and at 1 none.
    EXPECT_THAT(shown(), testing::AllOf(testing::Gt(whole / 4), testing::Lt(whole * 3 / 4)));
    forBoth([](Material& material) { material.SetFloat("_Amount", 1.0f); });
    EXPECT_EQ(shown(), 0);

    // Frozen, each takes the ice's colour, whatever its own.
    forBoth([](Material& material) {
        material.SetShader(Shader::Ice);
        material.SetColor({0.0f, 0.0f, 1.0f});
    });
    for (const Vec3& point : {Vec3(-3, 0, 0), Vec3(3, 0, 0), Vec3(0, 3, 0)}) {
        const Rgba8 ice = ColorAt(point);
        EXPECT_GT(ice.b, 100);
        EXPECT_LT(std::max(ice.r, ice.g), ice.b / 4);
    }
}

TEST_F(GraphicsTest, AVertexBetweenTwoBonesFollowsEachByItsWeight) {
    GameObject& body = Add(R"(object "Fixed" {}, object "Moving" {},
        SkinnedMeshRenderer { bones = { ref "Fixed", ref "Moving" }, mesh = S.mesh {
            S.box { size = { 2, 2, 2 }, color = "#00FF00", vary = 0, bone = 1 } } })");
    Mesh& mesh = *body.GetComponent<SkinnedMeshRenderer>()->GetMesh();
    MeshData geometry = mesh.Geometry();
    // Gives all vertices to both bones by halves, in a copy of the geometry that has to be handed
    // back with SetGeometry to take effect.
    for (MeshVertex& vertex : geometry.vertices) vertex.skin = {{0, 1, 0, 0}, {0.5f, 0.5f, 0.0f, 0.0f}};
    mesh.SetGeometry(std::move(geometry));
    // A frame in the old pose comes first, so the next one has to take up the bone's move.
    Draw();

    // Half of a move by 6 and half of none make 3, so the box now spans x = 2 to 4 and has left
    // the origin.
    body.Find("Moving")->SetLocalPosition({6, 0, 0});
    EXPECT_EQ(ColorAt({0, 0, 0}), BLACK);
    EXPECT_EQ(ColorAt({3, 0, 0}), GREEN);
}

TEST_F(GraphicsTest, EachEffectShowsWhenOnAndLeavesNoTraceWhenOff) {
    Add("Environment { fogColor = '#8090A0' }, rotation = { 0, 30, 10 }, MeshRenderer { mesh = cube '#FF8040', "
        "materials = { Material { shader = 'Unlit' } } }");
    Add("position = { 0, -3, 0 }, scale = { 9, 2, 9 }, MeshRenderer { mesh = cube '#40A040' }");
    m_stage->SetPositionAndRotation({0, 2, -5}, Euler(25, 0, 0));
    m_stage->AddComponent<PostEffectsStack>().Initialize();
    m_stage->GetComponent<PostEffectsStack>()->SetEnabled(false);
    // The picture and the draw calls that each effect has to return to once it is off.
    const Bitmap plain = Draw();
    const int plainCalls = m_stats.drawCalls;

    const auto check = [&]<class Effect>(std::type_identity<Effect>) {
        Effect& effect = m_stage->GetOrAddComponent<Effect>();
        effect.SetEnabled(true);
        // At least 93 of the 9216 pixels have to change, so that a few stray ones do not count as
        // an effect.
        EXPECT_GT(CountChanged(plain, Draw()), SIDE * SIDE / 100) << effect.ClassName();
        effect.SetEnabled(false);
        // Surfacing switches the air's effects beside it on, whether or not they were; here they were not.
        if constexpr (std::is_same_v<Effect, UnderwaterEffect>)
            for (INonWaterImageEffect* air : m_stage->GetComponents<INonWaterImageEffect>()) {
                EXPECT_TRUE(air->IsEnabled()) << air->ClassName();
                air->SetEnabled(false);
            }
        // Off means exactly as before, pixel for pixel and without a draw call left over.
        EXPECT_TRUE(std::ranges::equal(Draw().Pixels(), plain.Pixels())) << effect.ClassName();
        EXPECT_EQ(m_stats.drawCalls, plainCalls) << effect.ClassName();
    };
    // The null pointer only carries the list of types and is never read. The checks run from left
    // to right and the effects stay on the camera, so UnderwaterEffect, being last, finds the
    // others beside it.
    [&]<class... Effects>(std::tuple<Effects...>*) {
        (check(std::type_identity<Effects>()), ...);
    }(static_cast<std::tuple<Antialiasing, Vignette, AmbientOcclusion, Bloom, BloomAndFlares, BloomOptimized,
                             DynamicFog, PostEffectsStack, UnderwaterEffect>*>(nullptr));
}

TEST_F(GraphicsTest, ASpriteKeepsItsBorderIsCutByFillAndClipAndSharesTheDrawCallOfText) {
    // The red square is larger than the sprite, from -1 to 17 of 16, so its own edge does not
    // show. The green one runs from 4 to 12, under the inner edge of the border of 6.
    const Sprite& frame = Load<Sprite>(R"(local F = require "lib/figures"
        return Sprite { size = { 16, 16 }, border = { 6, 6, 6, 6 }, figures = {
            F.rect { center = { 8, 8 }, size = { 18, 18 }, color = "#FF0000" }, F.rect { center = { 8, 8 }, size = { 8, 8 }, color = "#00FF00" } } })");
    Overlay([&](DrawList& list) {
        // The last argument fills only the left half of the 80 pixels, so the sprite ends at x =
        // 40. The border keeps its size: green starts at x = 4, where plain stretching to five
        // times the width would start it at 20.
        list.AddSprite(&frame, {{0, 0}, {80, 40}}, {}, {{0, 0}, {0.5f, 1}});
        list.AddText(Font::Get(), 30, {60, 5}, "H", {0, 0, 1});
        // Leaves 10 by 10 pixels of the rectangle, the 100 yellow ones counted below.
        list.PushClip({{0, 50}, {10, 60}});
        list.AddRect({{0, 40}, {90, 90}}, {1, 1, 0});
        list.PopClip();
    });
    const Bitmap picture = Draw();
    EXPECT_EQ(picture.At(2, 20), RED);
    EXPECT_EQ(picture.At(6, 20), GREEN);
    EXPECT_EQ(picture.At(39, 20), GREEN);
    EXPECT_EQ(picture.At(40, 20), BLACK);
    EXPECT_GT(Count(picture, {0, 0, 255, 255}), 30);
    EXPECT_EQ(Count(picture, {255, 255, 0, 255}), 100);
    // Sprite, text and clipped rectangle are three shapes in two calls, as the sprite and the text
    // share one.
    EXPECT_EQ(m_stats.drawCalls, 2);

    // ColorAt would need the camera that is gone here, so the pixel is read by its place.
    DestroyNow(m_stage);
    EXPECT_EQ(Draw().At(6, 20), GREEN) << "the interface needs no camera";
}

TEST_F(GraphicsTest, AFadingWindowFadesWhatIsDrawnEvenlyTowardsItsTopAndBottom) {
    Overlay([&](DrawList& list) {
        // The window covers rows 20 to 80 and fades over 20 rows at either end. The middle of row
        // 30 is 10.5 rows inside, and so is that of row 69, which gives 10.5 / 20 × 255 = 134.
        list.SetFade({{0, 20}, {96, 80}}, 20);
        list.AddRect({{0, 0}, {48, 96}}, {1, 1, 1});
        // An empty window of fade 0 ends the fading for what is added afterwards.
        list.SetFade({}, 0);
        list.AddRect({{48, 0}, {96, 96}}, {1, 1, 1});
    });
    const Bitmap picture = Draw();
    EXPECT_EQ(picture.At(10, 50), (Rgba8{255, 255, 255, 255}));
    for (const int row : {30, 69}) EXPECT_NEAR(picture.At(10, row).g, 134, 8) << "halfway through the fade at " << row;
    EXPECT_EQ(picture.At(10, 10), BLACK);
    EXPECT_EQ(picture.At(10, 90), BLACK);
    EXPECT_EQ(picture.At(60, 10), (Rgba8{255, 255, 255, 255})) << "what comes after the fade is over";
}

TEST_F(GraphicsTest, AMasksFadeIsInCanvasUnitsAndReachesWhatIsDrawnInside) {
    // On a square screen the canvas is 960 units wide, so a fade of 200 takes 20 pixels.
    Spawn(R"(local ui = require "lib/ui"
        return ui.canvas { ui.node { RectMask { fade = 200 }, ui.image { color = "#FFFFFF" } } })");
    const Bitmap picture = Draw();
    for (const int row : {10, SIDE - 11})
        EXPECT_NEAR(picture.At(10, row).g, 134, 8) << "halfway through the fade at " << row;
    // Row 20 is just past the fade. Row 0 lies half a pixel inside, which gives 0.5 / 20 × 255,
    // about 6.
    EXPECT_EQ(picture.At(10, 20), (Rgba8{255, 255, 255, 255}));
    EXPECT_LT(picture.At(10, 0).g, 10);
}

TEST_F(GraphicsTest, AFullAtlasIsRefilledWithinTheFrame) {
    const Sprite* shown = nullptr;
    // Captures the pointer itself by reference, so a frame draws the sprite loaded last. It is
    // null until the loop sets it, which happens before the first draw.
    Overlay([&](DrawList& list) { list.AddSprite(shown, {{-300, -300}, {400, 400}}, {}); });
    for (int i = 0; i < 6; ++i) {
        shown = &Load<Sprite>(
            "return Sprite { figures = { { center = { 28, 28 }, size = { 20, 20 }, color = '#FF0000' } } }");
        // Looks at the first frame after each load, so a sprite that only appeared a frame after
        // the refill would fail.
        EXPECT_EQ(Draw().At(10, 10), RED) << i;
    }
}

TEST(FontTest, ReadsUtf8AndGetsPastDamage) {
    // A letter, a whole bullet of three bytes, a bullet cut short after two, a letter and a byte
    // that UTF-8 never uses.
    std::string_view text = "a\xE2\x80\xA2\xE2\x80z\xFF";
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    // The two bytes of the cut bullet become one replacement character together, and the z behind
    // them is not swallowed. The loop ends only because TakeCharacter shortens the view, on
    // damaged bytes too.
    EXPECT_TRUE(characters == U"a\u2022\uFFFDz\uFFFD");
}

}
