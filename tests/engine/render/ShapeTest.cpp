/*
 * Builds meshes with the Lua shape library and checks their geometry by measures that a faulty
 * surface would upset. A signed volume shows whether a solid is closed and faces outwards, the
 * direction of the faces shows whether an outline is covered only where it should be, and a set of
 * distinct positions shows whether corners that belong together still meet.
 */
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class ShapeTest : public EngineTest {
protected:
    const MeshData& Build(const std::string& shape) {
        return Load<Mesh>("local S = require 'lib/shapes'; return S.mesh { " + shape + " }").Geometry();
    }
};

/// Comes out right only for a surface that is closed and faces outwards.
float Volume(const MeshData& mesh) {
    // Measured from the origin, a missing face whose plane passes through the origin would add
    // nothing and go unnoticed. From an odd point like this it changes the sum, and a surface
    // turned inside out gives a negative one.
    const Vec3 anywhere(3.0f, -2.0f, 1.0f);
    float volume = 0.0f;
    for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[i + n].position - anywhere; };
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6.0f;
    }
    return volume;
}

TEST_F(ShapeTest, SolidsAreClosedAndFaceOutwardsWhicheverWayTheirPointsRun) {
    // The volumes follow from the shapes: the tapered box is a pyramid of 2 × 2 × 3 / 3 = 4, and
    // four sides of radius 1 enclose a square of area 2, so the cylinder has 2 × 2 = 4. Mirrored
    // and negatively scaled boxes must stay positive, and the L outline gives 3 + 1 = 4 in either
    // direction.
    const std::pair<const char*, float> cases[] = {
        {"S.box { size = { 1, 2, 3 } }", 6.0f},
        {"S.box { size = { 2, 3, 2 }, taper = { 0, 0 } }", 4.0f},
        {"S.box { size = { 2, 2, 2 }, bevel = 0.01 }", 8.0f},
        {"S.box { size = { 1, 1, 1 }, position = { 2, 0, 0 }, mirror = true }", 2.0f},
        {"S.group { scale = { -2, 1, 1 }, S.box { size = { 1, 1, 1 } } }", 2.0f},
        {"S.blob { radius = 1, detail = 3 }", 4.16f},
        {"S.cylinder { radius = 1, height = 2, sides = 4 }", 4.0f},
        {"S.lathe { profile = { { 0, 3 }, { 1, 0 } }, sides = 4 }", 2.0f},
        {"S.torus { radius = 2, thickness = 1, sides = 64 }", 6.27f},
        {"S.beam { from = { 0, 3, 0 }, to = { 0, 0, 0 }, radius = 1 }", 6.0f},
        {"S.loft { sides = 4, sections = { { at = { 0, 0, 0 }, size = { 2, 1 } }, { at = { 0, 0, 3 }, size = { 2, 1 } "
         "} } }",
         3.0f},
        {"S.extrusion { depth = 1, outline = { { 0, 0 }, { 3, 0 }, { 3, 1 }, { 1, 1 }, { 1, 2 }, { 0, 2 } } }", 4.0f},
        {"S.extrusion { depth = 1, outline = { { 0, 2 }, { 1, 2 }, { 1, 1 }, { 3, 1 }, { 3, 0 }, { 0, 0 } } }", 4.0f},
        {"S.tube { path = { { 0, 0, 0 } } }", 0.0f},
    };
    for (const auto& [shape, volume] : cases) EXPECT_NEAR(Volume(Build(shape)), volume, 0.03f) << shape;
}

TEST_F(ShapeTest, AConcaveOutlineIsNotCoveredBeyondItsEdge) {
    const MeshData& mesh =
        Build("S.extrusion { outline = { { 3, 1 }, { 1, 1 }, { 1, 2 }, { 0, 2 }, { 0, 0 }, { 3, 0 } } }");
    // Faces towards +z belong on the front, where z is positive, and those towards -z on the back.
    // A triangle laid across the notch, such as the first three points, would be wound the other
    // way and make the product negative.
    for (int i = 0; i < mesh.TriangleCount(); ++i)
        EXPECT_GE(mesh.Normal(i).z * mesh.vertices[size_t(i) * 3].position.z, 0.0f);
}

TEST_F(ShapeTest, RoughCornersStayJoinedAndFollowTheirSeed) {
    const auto corners = [&](int seed) {
        std::set<std::array<float, 3>> distinct;
        for (const MeshVertex& vertex :
             Build(fmt::format("S.blob {{ radius = 1, rough = 0.2, seed = {} }}", seed)).vertices)
            distinct.insert({vertex.position.x, vertex.position.y, vertex.position.z});
        return distinct;
    };
    // Triangles do not share vertices, so a joint holds only if the copies of a corner are moved
    // to exactly the same place. 42 is the count for an icosahedron split once, 12 corners and 30
    // edge middles; a torn joint would add more.
    EXPECT_EQ(corners(1).size(), 42u);
    EXPECT_EQ(corners(1), corners(1));
    EXPECT_NE(corners(1), corners(2));
}

}
