/*
 * Draws a flat ribbon between neighbouring points, turned to face the camera, from where the
 * objects are at the moment of drawing.
 */
#include "engine/effects/LineRenderer.h"

#include "engine/object/Type.h"

namespace Engine {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Field("points", &LineRenderer::m_points);
    type.Field("width", &LineRenderer::m_width);
    type.Field("color", &LineRenderer::m_color);
}

void LineRenderer::Build(GeometryBatch& batch) const {
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        // A missing object drops the segments on both sides of it; the others are still drawn.
        if (!m_points[i - 1] || !m_points[i]) continue;
        const Vec3 from = m_points[i - 1]->Position(), to = m_points[i]->Position();
        const Vec3 side = Normalized(Cross(to - from, to - batch.GetView().position)) * (0.5f * m_width);
        batch.AddRibbon(from - side, from + side, to - side, to + side, {m_color}, m_color);
    }
}

}
