#pragma once

#include "engine/object/Object.h"
#include "engine/render/MeshData.h"

#include <vector>

namespace Engine {

enum class ShapeKind { Group, Box, Blob, Lathe, Loft, Tube, Extrusion, Polygon };

/// One oval of a loft, standing across the Z axis.
struct LoftSection {
    static void Describe(Type<LoftSection>& type);

    Vec3 at{0.0f};
    Vec2 size{0.0f};
};

/// The recipe of one solid, or of a group of them. docs/art.md explains the fields.
struct Shape {
    static void Describe(Type<Shape>& type);

    ShapeKind kind = ShapeKind::Group;
    Vec3 position{0.0f};
    Vec3 rotation{0.0f};
    Vec3 scale{1.0f};
    bool mirror = false;

    Color color;
    std::vector<Color> colors;
    float vary = 0.04f;
    float glow = 0.0f;
    float sway = 0.0f;
    bool fadesNear = false;
    float rough = 0.0f;
    int seed = 0;
    int bone = -1;
    std::vector<int> bones;

    Vec3 size{1.0f};
    Vec2 taper{1.0f};
    float bevel = 0.0f;
    float depth = 0.1f;
    float radius = 0.1f;
    int sides = 8;
    int detail = 1;
    bool twoSided = false;
    std::vector<Vec2> profile;
    std::vector<Vec2> outline;
    std::vector<Vec3> path;
    std::vector<float> radii;
    std::vector<LoftSection> sections;
    std::vector<Shape> shapes;
};

/// Adds the triangles of a shape to a mesh. A shape with too few points adds none.
void Tessellate(const Shape& shape, MeshData& mesh);

}
