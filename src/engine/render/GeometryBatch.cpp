/*
 * Turns quads, ribbons and loose corners into atlas vertices, appended to a list that the batch
 * only refers to. Each vertex takes its colour from Blended, and its texture coordinates from the
 * sprite's region or from the atlas's solid one.
 */
#include "engine/render/GeometryBatch.h"

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

Rgba8 Blended(Color color, float additive) {
    Rgba8 blended = Rgba8::Premultiplied(color);
    // Only alpha shrinks, and the premultiplied colour stays: at additive 0.25 an alpha of 200
    // becomes 150, so more of the background remains under the same added light.
    blended.a = uint8_t(blended.a * (1.0f - Clamp01(additive)));
    return blended;
}

}

void GeometryBatch::AddQuad(Vec3 center, Vec3 right, Vec3 up, const Paint& paint) {
    const auto [low, high] = RegionOf(paint);
    const Rgba8 color = Blended(paint.color, paint.additive);
    AppendQuad(m_vertices, {center - right - up, color, low}, {center - right + up, color, {low.x, high.y}},
               {center + right + up, color, high}, {center + right - up, color, {high.x, low.y}});
}

void GeometryBatch::AddRibbon(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Paint& paint, Color endColor) {
    const AtlasRegion region = RegionOf(paint);
    const Vec2 bottom = region.At({0.5f, 0.0f}), top = region.At({0.5f, 1.0f});
    const Rgba8 start = Blended(paint.color, paint.additive), end = Blended(endColor, paint.additive);
    // The corners go round the outline as a, b, d, c, because c lies beside a.
    AppendQuad(m_vertices, {a, start, bottom}, {b, start, top}, {d, end, top}, {c, end, bottom});
}

void GeometryBatch::AddCorner(Vec3 position, Color color, float additive) {
    m_vertices.push_back({position, Blended(color, additive), m_atlas.Solid().low});
}

AtlasRegion GeometryBatch::RegionOf(const Paint& paint) {
    return paint.sprite ? m_atlas.Of(*paint.sprite, 1.0f) : m_atlas.Solid();
}

}
