/*
 * Checks two ways in which the engine draws less: merging the corners of a mesh that fall into one
 * cell of a grid, and looking up the actors' shadows only where they can fall. The first is tried
 * on a few hand-placed triangles, whose resulting corners are known, and then on a finely made
 * blob, whose volume and bounds have to stay close. The second casts one figure's shade away from
 * the sun and asks which boxes it meets.
 */
#include "engine/render/Mesh.h"
#include "engine/render/gl/Shadows.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

MeshVertex Corner(Vec3 position, uint8_t bone = 0) {
    MeshVertex vertex;
    vertex.position = position;
    vertex.color = Color(0.2f, 0.4f, 0.6f);
    vertex.skin.bones = {bone, 0, 0, 0};
    return vertex;
}

// Three vertices in a row make a triangle, which spans a tetrahedron with the origin of signed
// volume a · (b × c) / 6. Over a closed surface the parts outside it cancel out.
float Volume(const MeshData& mesh) {
    float volume = 0.0f;
    for (size_t i = 0; i < mesh.vertices.size(); i += 3)
        volume += Dot(mesh.vertices[i].position, Cross(mesh.vertices[i + 1].position, mesh.vertices[i + 2].position));
    return volume / 6.0f;
}

TEST(CoarsenedMesh, DropsWhatIsSmallerThanACellAndMergesTheCornersThatShareOne) {
    constexpr float CELL = 0.1f;
    MeshData mesh;
    // A face much larger than a cell, whose corners lie near but not on each other's cells.
    mesh.AddTriangle(Corner({0.01f, 0.01f, 0.01f}, 1), Corner({0.01f, 0.91f, 0.01f}, 1),
                     Corner({0.91f, 0.01f, 0.01f}, 1));
    // A speck within one cell, and a sliver with two corners in one.
    mesh.AddTriangle(Corner({0.52f, 0.52f, 0.0f}), Corner({0.52f, 0.56f, 0.0f}), Corner({0.56f, 0.52f, 0.0f}));
    mesh.AddTriangle(Corner({0.3f, 0.7f, 0.0f}), Corner({0.32f, 0.71f, 0.0f}), Corner({0.8f, 0.7f, 0.0f}));
    // A face that shares the first face's first cell with another bone: the corners there become one, at their mean,
    // moved as the first of them.
    mesh.AddTriangle(Corner({0.05f, 0.05f, 0.01f}, 2), Corner({0.95f, 0.01f, 0.5f}, 2),
                     Corner({0.05f, 0.91f, 0.5f}, 2));

    const MeshData coarse = mesh.Coarsened(CELL);

    // Of the four faces two remain, since the speck shrinks to a point and the sliver to a line.
    // The corners near the origin meet at (0.01 + 0.05) / 2 = 0.03 in x and y.
    ASSERT_EQ(coarse.TriangleCount(), 2);
    const Vec3 mean(0.03f, 0.03f, 0.01f);
    EXPECT_NEAR(Distance(coarse.vertices[0].position, mean), 0.0f, 1e-5f);
    EXPECT_NEAR(Distance(coarse.vertices[3].position, mean), 0.0f, 1e-5f);
    EXPECT_EQ(coarse.vertices[3].skin.bones[0], 1);
    EXPECT_EQ(coarse.vertices[4].skin.bones[0], 2);
    // A corner alone in its cell keeps its place rather than moving to the cell's middle, so the
    // comparison can be exact.
    EXPECT_EQ(coarse.vertices[1].position, mesh.vertices[1].position);
    for (const MeshVertex& vertex : coarse.vertices) EXPECT_EQ(vertex.color, Color(0.2f, 0.4f, 0.6f));
}

class CoarsenedShape : public EngineTest {};

TEST_F(CoarsenedShape, KeepsTheFormOfAFinelyMadeBodyWithFewerFaces) {
    const MeshData& fine =
        Load<Mesh>("local S = require 'lib/shapes'; return S.mesh { S.blob { radius = 0.2, detail = 4 } }").Geometry();
    const MeshData coarse = fine.Coarsened(0.05f);

    EXPECT_LT(coarse.TriangleCount(), fine.TriangleCount() * 3 / 4);
    EXPECT_NEAR(Volume(coarse), Volume(fine), Volume(fine) * 0.12f);
    const Bounds before = fine.ComputeBounds(), after = coarse.ComputeBounds();
    EXPECT_LT(Length(after.min - before.min), 0.05f);
    EXPECT_LT(Length(after.max - before.max), 0.05f);
}

TEST(ActorShade, IsMetOnlyWhereTheSunlightPassingTheCastersFalls) {
    // A figure of 2 m standing at the origin.
    const Bounds figure{{-0.3f, 0.0f, -0.3f}, {0.3f, 2.0f, 0.3f}};
    const auto ground = [](float x, float z) { return Bounds::FromCenter({x, -0.05f, z}, {1.0f, 0.1f, 1.0f}); };
    struct Case {
        const char* what;
        Vec3 toSun;
        Bounds chunk;
        bool met;
    };
    // The shade runs away from toSun. At 45 degrees the shadow of the 2 m figure ends at x = -0.3
    // - 2 = -2.3, which the ground at -2 meets and that at -9 does not. On the wall's face at x =
    // -1.5 it reaches up to 2 - 1.2 = 0.8 m.
    const Case cases[] = {
        {"under a high sun, at the feet", {0.0f, 1.0f, 0.0f}, ground(0.0f, 0.0f), true},
        {"under a high sun, a stride off", {0.0f, 1.0f, 0.0f}, ground(2.0f, 0.0f), false},
        {"from the east, to the west", Normalized(Vec3(1.0f, 1.0f, 0.0f)), ground(-2.0f, 0.0f), true},
        {"from the east, to the east", Normalized(Vec3(1.0f, 1.0f, 0.0f)), ground(2.0f, 0.0f), false},
        {"from the east, beyond the shadow", Normalized(Vec3(1.0f, 1.0f, 0.0f)), ground(-9.0f, 0.0f), false},
        {"from the east, a wall it falls on", Normalized(Vec3(1.0f, 1.0f, 0.0f)),
         Bounds{{-1.6f, 0.0f, -2.0f}, {-1.5f, 3.0f, 2.0f}}, true},
    };
    for (const Case& each : cases) {
        ActorShade shade;
        // Nothing is met before a cast. A fresh shade for each case keeps an earlier cast from
        // answering for it.
        EXPECT_FALSE(shade.Meets(each.chunk)) << each.what;
        shade.Cast(figure, each.toSun);
        EXPECT_EQ(shade.Meets(each.chunk), each.met) << each.what;
        EXPECT_EQ(shade.For(each.chunk), each.met ? Lookups::SceneryAndActors : Lookups::Scenery) << each.what;
    }
}

}
