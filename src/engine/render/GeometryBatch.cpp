#include "engine/render/GeometryBatch.h"

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

Rgba8 Blended(Color color, float additive) {
    Rgba8 blended = Rgba8::Premultiplied(color);
    blended.a = uint8_t(blended.a * (1.0f - Clamp01(additive)));
    return blended;
}

}

void GeometryBatch::AddBillboard(Vec3 center, Vec2 size, float roll, const Paint& paint) {
    const float sine = std::sin(roll * DEG_TO_RAD) * 0.5f, cosine = std::cos(roll * DEG_TO_RAD) * 0.5f;
    AddQuad(center, (m_view.right * cosine + m_view.up * sine) * size.x,
            (m_view.up * cosine - m_view.right * sine) * size.y, paint);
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
    AppendQuad(m_vertices, {a, start, bottom}, {b, start, top}, {d, end, top}, {c, end, bottom});
}

void GeometryBatch::AddCorner(Vec3 position, Color color, float additive) {
    m_vertices.push_back({position, Blended(color, additive), m_atlas.Solid().low});
}

void GeometryBatch::AddMesh(const Mesh& mesh, const Pose& pose, const Paint& paint) {
    const std::vector<MeshVertex>& vertices = mesh.Geometry().vertices;
    const Vec2 solid = m_atlas.Solid().low;
    for (size_t i = 0; i < vertices.size(); i += 3) {
        const Vec3 a = pose.TransformPoint(vertices[i].position);
        const Vec3 b = pose.TransformPoint(vertices[i + 1].position);
        const Vec3 c = pose.TransformPoint(vertices[i + 2].position);
        const Vec3 normal = Normalized(Cross(b - a, c - a));
        if (Dot(normal, a - m_view.position) > 0.0f) continue;
        const float light = Lerp(0.78f + Dot(normal, {0.14f, 0.22f, -0.08f}), 1.0f, vertices[i].glow);
        const Rgba8 color = Blended(vertices[i].color * paint.color * Color{light, light, light, 1.0f}, paint.additive);
        m_vertices.insert(m_vertices.end(), {{a, color, solid}, {b, color, solid}, {c, color, solid}});
    }
}

AtlasRegion GeometryBatch::RegionOf(const Paint& paint) {
    return paint.sprite ? m_atlas.Of(*paint.sprite, 1.0f) : m_atlas.Solid();
}

}
