#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

/// The most bones that one mesh may be skinned to.
constexpr int MAX_BONES = 64;

/// Which bones move a vertex. The weights add up to 1.
struct SkinWeights {
    std::array<uint8_t, 4> bones{};
    std::array<float, 4> weights{1.0f, 0.0f, 0.0f, 0.0f};
};

struct MeshVertex {
    Vec3 position{0.0f};
    Color color;
    float glow = 0.0f;  ///< 0..1: how far the colour ignores the light.
    float sway = 0.0f;  ///< Metres that the wind moves it, up to MAX_SWAY.
    /// Seen through where it comes near the lens or between the camera and its focus, as leaves and boughs are.
    bool fadesNear = false;
    SkinWeights skin{};

    static constexpr float MAX_SWAY = 0.25f;
};

/// Flat-shaded triangles: every three vertices are one, running clockwise as seen from outside,
/// so that its normal is cross(b - a, c - a).
struct MeshData {
    std::vector<MeshVertex> vertices;

    /// Skips a triangle without area, so collapsed rings and tips need no special case.
    void AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);
    void AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d);

    /// Adds `other`, moved by `transform`, which may mirror it.
    void Append(const MeshData& other, const Mat4& transform = Mat4(1.0f));

    /// A cheaper form for where details are too small to be seen: the corners that fall in one cube of a grid of this
    /// side become one, at their mean and moved by the first of them, and the triangles that that leaves without area
    /// are dropped. Each face keeps its colour, and its normal follows from its corners.
    MeshData Coarsened(float cell) const;

    int TriangleCount() const { return int(vertices.size() / 3); }
    Vec3 Normal(int triangle) const;
    Bounds ComputeBounds() const;
};

}
