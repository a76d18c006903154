#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/View.h"

namespace Engine {

class Mesh;
class Sprite;

/// How see-through geometry is coloured.
struct Paint {
    Color color;
    float additive = 0.0f;           ///< 0 covers what is behind, 1 only adds light to it.
    const Sprite* sprite = nullptr;  ///< A sprite of figures, multiplied by the colour; none is solid.
};

/// Collects unlit, two-sided world-space triangles for one picture. They are depth-tested, write no depth,
/// fade in fog and are drawn in the order given.
class GeometryBatch {
public:
    GeometryBatch(const View& view, Atlas& atlas, std::vector<AtlasVertex>& vertices)
        : m_view(view), m_atlas(atlas), m_vertices(vertices) {}

    /// The camera: its pose, and View::Sees for skipping what is out of sight.
    const View& GetView() const { return m_view; }

    /// A rectangle from center - right - up to center + right + up.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, const Paint& paint);
    /// One piece of a ribbon, between the edges a-b and c-d (a beside c), each with its own colour.
    /// The middle column of `paint`'s sprite runs across it, from a to b.
    void AddRibbon(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Paint& paint, Color endColor);
    /// One corner of a solid triangle; they must come in threes.
    void AddCorner(Vec3 position, Color color, float additive);

private:
    AtlasRegion RegionOf(const Paint& paint);

    const View& m_view;
    Atlas& m_atlas;
    std::vector<AtlasVertex>& m_vertices;
};

}
