/*
 * Checks the life of a mesh that a scene file makes for itself: it goes when its scene is unloaded
 * and unused assets are cleared, and is made anew on the next load.
 */
#include "engine/content/Assets.h"
#include "engine/object/Scenes.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class TileContentTest : public EngineTest {
protected:
    /// The mesh that the tile's scene file makes of its own.
    Ref<Mesh> LoadTile(const std::string& name) {
        // The load is additive, so tiles loaded earlier stay, and it moves on only while the
        // frames are ticked.
        const auto load = Scenes::LoadAsync(name, LoadMode::Additive);
        while (!load->isDone) Tick();
        return Scenes::FindObject(name)->GetComponent<MeshRenderer>()->GetMesh();
    }
};

TEST_F(TileContentTest, WhatATileMadeOfItsOwnGoesOnceNoSceneUsesItAndComesBackWithTheTile) {
    // The sources go through fmt, so doubled braces stand for single ones and {0} becomes the
    // tile's name.
    for (const char* name : {"tile_a", "tile_b"})
        Assets::AddSource(fmt::format("scenes/{}", name),
                          fmt::format("local S = require 'lib/shapes'\nreturn scene '{0}' {{ object '{0}' {{ "
                                      "MeshRenderer {{ mesh = S.mesh {{ S.box {{ size = {{ 1, 1, 1 }} }} }} }} }} }}",
                                      name));
    const Ref<Mesh> a = LoadTile("tile_a"), b = LoadTile("tile_b");
    ASSERT_TRUE(a && b);

    // Until the end of the frame the tile is still there.
    Scenes::Unload(*Scenes::FindObject("tile_a"));
    Scenes::UnloadUnusedAssets();
    EXPECT_TRUE(a);
    Tick();
    Scenes::UnloadUnusedAssets();
    EXPECT_FALSE(a);
    // The other tile's scene is still loaded, so its mesh must survive the same clearing.
    EXPECT_TRUE(b);

    const Ref<Mesh> again = LoadTile("tile_a");
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->Geometry().vertices.empty());
}

}
