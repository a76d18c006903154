#include "engine/content/Assets.h"
#include "engine/object/Scenes.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Ocean.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Terrain.h"
#include "engine/render/gl/Landscape.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// Tiles as a streamed world has them: additive scenes, each with scenery of its own, drawn by a camera at the origin
/// that looks along +Z in white light against black.
class StreamedDrawingTest : public EngineTest {
protected:
    static constexpr int SIDE = 96;

    StreamedDrawingTest() {
        Screen::SetWindowSize({SIDE, SIDE});
        m_eye = Spawn(R"(return object "Eye" { Camera {},
            Environment { skyLight = "#FFFFFF", groundLight = "#FFFFFF", fogColor = "#000000", fog = false } })");
    }

    /// A red box as a tile's scenery, `at` from the origin.
    static void AddTile(const std::string& name, const std::string& at, int size = 2) {
        Assets::AddSource("scenes/" + name, "local S = require 'lib/shapes'\nreturn scene '" + name +
                                                "' { object 'Box' { static = true, position = " + at +
                                                ", MeshRenderer { mesh = S.mesh { S.box { size = { " +
                                                fmt::format("{0}, {0}, {0}", size) +
                                                " }, color = '#FF0000', vary = 0 } } } } }");
    }
    void LoadTile(const std::string& name) {
        const auto load = Scenes::LoadAsync(name, LoadMode::Additive);
        while (!load->isDone) Tick();
    }
    Rgba8 ColorAt(Vec3 point) {
        m_graphics.DrawFrame();
        const Vec3 pixel = Camera::OnScreen()->WorldToScreenPoint(point);
        return m_graphics.ReadFrame().At(int(pixel.x), int(pixel.y));
    }

    OffscreenContext m_context;
    Graphics m_graphics;
    Ref<GameObject> m_eye;
};

constexpr Rgba8 BLACK{0, 0, 0, 255}, RED{255, 0, 0, 255};

TEST_F(StreamedDrawingTest, ATilesScenerySoonShowsAndGoesWithItsTileAloneWhateverTileTakesItsPlace) {
    AddTile("near", "{ -2, 0, 10 }");
    AddTile("far", "{ 40, 0, 300 }", 30);
    AddTile("next", "{ 2, 0, 10 }");
    LoadTile("near");
    LoadTile("far");
    // The near one at once, the far one within a few pictures.
    EXPECT_EQ(ColorAt({-2, 0, 10}), RED);
    for (int picture = 0; picture < 10 && ColorAt({40, 0, 300}) != RED; ++picture) {
    }
    EXPECT_EQ(ColorAt({40, 0, 300}), RED);

    Scenes::Unload(*Scenes::FindObject("Box"));
    Tick();
    LoadTile("next");
    EXPECT_EQ(ColorAt({-2, 0, 10}), BLACK);
    EXPECT_EQ(ColorAt({2, 0, 10}), RED);
    EXPECT_EQ(ColorAt({40, 0, 300}), RED);
}

TEST_F(StreamedDrawingTest, AnOriginShiftMovesTheSceneryAndItsShadowWithTheWorld) {
    // The sun from behind and above the roof, so that its shadow falls on the ground beyond it, in sight.
    Spawn(R"(local S = require 'lib/shapes'
        return object "World" {
          Environment { skyLight = '#000000', groundLight = '#000000', fog = false },
          object "Sun" { rotation = { 60, 0, 0 }, Light { kind = 'Directional' } },
          object "Ground" { static = true, position = { 0, -2, 0 },
            MeshRenderer { mesh = S.mesh { S.box { size = { 40, 0.1, 60 }, color = '#00FF00', vary = 0 } } } },
          object "Roof" { static = true, position = { 0, 4, 12 },
            MeshRenderer { mesh = S.mesh { S.box { size = { 3, 0.2, 3 }, color = '#FF0000', vary = 0 } } } } })");
    m_eye->SetPositionAndRotation({0, 8, 0}, Euler(35, 0, 0));
    const Vec3 shaded(0, -1.9f, 15.5f), lit(5, -1.9f, 15.5f);
    for (const Vec3& offset : {Vec3(), Vec3(-500.0f, 0.0f, 1000.0f), Vec3(1500.0f, 0.0f, 0.0f)}) {
        Scenes::ShiftOrigin(offset, Scenes::ActiveRoots());
        const Vec3 moved = Scenes::FindObject("Ground")->Position() - Vec3(0, -2, 0);
        EXPECT_EQ(ColorAt(shaded + moved), BLACK);
        EXPECT_GT(ColorAt(lit + moved).g, 200);
        EXPECT_GT(ColorAt(Vec3(0, 4.1f, 12) + moved).r, 200);
    }
}

TEST_F(StreamedDrawingTest, ASunThatMovesSortsTheSceneryAnewSoThatAFaceItNowShinesOnIsShadowed) {
    // A wall facing the camera, and above it a box whose shadow falls on the wall when the sun is behind the camera.
    Spawn(R"(local S = require 'lib/shapes'
        return object "World" {
          Environment { skyLight = '#000000', groundLight = '#000000', fog = false },
          object "Sun" { rotation = { 60, 180, 0 }, Light { kind = 'Directional' } },
          object "Wall" { static = true, position = { 0, 3, 12 },
            MeshRenderer { mesh = S.mesh { S.box { size = { 10, 10, 0.2 }, color = '#00FF00', vary = 0 } } } },
          object "Block" { static = true, position = { 0, 6, 9 },
            MeshRenderer { mesh = S.mesh { S.box { size = { 1.5, 1.5, 1.5 }, color = '#FF0000', vary = 0 } } } } })");
    const Vec3 shaded(0, 1, 11.85f), lit(3, 1, 11.85f);
    // The sun behind the wall: its face is out of the sun.
    EXPECT_EQ(ColorAt(lit), BLACK);
    Scenes::FindObject("Sun")->SetRotation(Euler(60, 0, 0));
    EXPECT_GT(ColorAt(lit).g, 120);
    EXPECT_EQ(ColorAt(shaded), BLACK);
}

TEST_F(StreamedDrawingTest, WaterMadeARowAtATimeKnowsTheDepthAtEachCorner) {
    Spawn(R"(return object "Slope" { position = { -16, 0, -16 },
        Terrain { cellSize = 12, heights = { -4, -4, -4, -4, 0, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4, 6 } } })");
    const OceanGrid& water = *Spawn(R"(return object "Pond" { OceanGrid { size = { 24, 24 }, waveHeight = 0.5 } })")
                                  .GetComponent<OceanGrid>();
    WaterBuilder builder(water);
    int steps = 0;
    // Nothing left of the budget: one row for each picture.
    while (true) {
        FrameBudget spent(std::chrono::microseconds(0));
        if (builder.Advance(spent)) break;
        ++steps;
    }
    EXPECT_EQ(steps + 1, 12);

    const Terrain& slope = *Terrain::All().front();
    ASSERT_FALSE(builder.Vertices().empty());
    for (const GpuVertex& vertex : builder.Vertices()) {
        const float depth = (float(vertex.detail.x) / 65535.0f - 0.5f) * 2.0f * MAX_WATER_DEPTH;
        EXPECT_NEAR(depth, vertex.position.y - slope.HeightAt(vertex.position), 0.01f);
    }
}

}
