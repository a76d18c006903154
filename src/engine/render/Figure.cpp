/*
 * Paints flat figures into a bitmap by measuring, at each pixel's centre, the signed distance to
 * the figure's edge. PaintFigures takes the figures in order; for each, PaintFigure builds a
 * DistanceField, turns the pixels into the figure's unrotated frame and converts distance to
 * opacity. Blend then lays the colour over the premultiplied pixel or erases from it.
 */
#include "engine/render/Figure.h"

#include "engine/object/Type.h"

#include <limits>

namespace Engine {
namespace {

Vec2 Turn(Vec2 point, Vec2 pivot, float degrees) {
    // Positive degrees turn +x towards +y: (1, 0) by 90 about the origin gives (0, 1).
    const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    const Vec2 offset = point - pivot;
    return pivot + Vec2(offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine);
}

/// Chaikin's corner cutting. An open line keeps its ends.
std::vector<Vec2> CutCorners(const std::vector<Vec2>& points, bool closed) {
    std::vector<Vec2> cut;
    if (!closed) cut.push_back(points.front());
    // A closed line also cuts the edge from the last point back to the first. Either way a pass
    // doubles the points. The line must not be empty, which the caller's minimum of 3 points
    // ensures.
    for (size_t i = 0; i < points.size() - (closed ? 0 : 1); ++i) {
        const Vec2 next = points[(i + 1) % points.size()];
        cut.push_back(glm::mix(points[i], next, 0.25f));
        cut.push_back(glm::mix(points[i], next, 0.75f));
    }
    if (!closed) cut.push_back(points.back());
    return cut;
}

/// A figure as a signed distance, which gives smooth edges, outlines and blurs at any size alike.
class DistanceField {
public:
    explicit DistanceField(const Figure& figure) : m_figure(figure), m_points(figure.points) {
        for (int pass = 0; figure.smooth && m_points.size() >= 3 && pass < 2; ++pass)
            m_points = CutCorners(m_points, figure.kind == FigureKind::Polygon);

        const Vec2 half = figure.kind == FigureKind::Rect ? figure.size / 2.0f : Vec2(figure.radius);
        // These bounds serve only the colour gradient in PaintFigure. They ignore the stroke's
        // width.
        low = m_points.empty() ? figure.center - half : m_points[0];
        high = m_points.empty() ? figure.center + half : m_points[0];
        for (const Vec2& point : m_points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }

    /// Negative inside.
    float At(Vec2 point) const {
        const float distance = ToEdge(point);
        // A stroke is a band centred on the edge: with a width of 4, a point 1 inside gives -1 and
        // is painted, while one 10 inside gives 8 and stays blank.
        return m_figure.stroke > 0.0f ? std::abs(distance) - m_figure.stroke / 2.0f : distance;
    }

    Vec2 low, high;

private:
    float ToEdge(Vec2 point) const {
        if (m_figure.kind == FigureKind::Circle) return glm::distance(point, m_figure.center) - m_figure.radius;
        if (m_figure.kind != FigureKind::Rect) return ToOutline(point, m_figure.kind == FigureKind::Polygon);
        const Vec2 half = m_figure.size / 2.0f;
        // A radius over half the shorter side is cut to that half, which makes the ends round.
        const float radius = std::min({m_figure.radius, half.x, half.y});
        // Measured from the box shrunk by the radius. With half sizes 10 and 5 and radius 2, a
        // point 13 to the right of the centre gives (5, -3), so its distance is 5 - 2 = 3; the
        // centre itself gives -3 - 2 = -5.
        const Vec2 beyond = glm::abs(point - m_figure.center) - half + radius;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    }

    float ToOutline(Vec2 point, bool closed) const {
        float nearest = std::numeric_limits<float>::max();
        bool inside = false;
        // Closed outlines start with the edge from the last point to the first. Without points the
        // distance stays huge and nothing is painted.
        for (size_t i = closed ? 0 : 1; i < m_points.size(); ++i) {
            const Vec2 a = m_points[i == 0 ? m_points.size() - 1 : i - 1], b = m_points[i];
            const Vec2 edge = b - a;
            // The minimum keeps two equal neighbouring points from dividing 0 by 0.
            const float along =
                glm::clamp(glm::dot(point - a, edge) / std::max(glm::dot(edge, edge), 1e-9f), 0.0f, 1.0f);
            const Vec2 offset = point - a - edge * along;
            nearest = std::min(nearest, glm::dot(offset, offset));
            // Each edge crossed to the right of the point flips `inside`, so areas that an outline
            // covers twice count as outside. The uneven comparison counts a shared corner once and
            // rules out level edges, for which edge.y would be 0.
            if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + edge.x * (point.y - a.y) / edge.y)
                inside = !inside;
        }
        return closed && inside ? -std::sqrt(nearest) : std::sqrt(nearest);
    }

    const Figure& m_figure;
    std::vector<Vec2> m_points;
};

void Blend(Rgba8& pixel, Color color, bool erase) {
    const float added = erase ? 0.0f : color.a;
    // The new colour is not premultiplied but the pixel is, in bytes. Erasing adds nothing and
    // only scales all four channels down: alpha 0.5 over an opaque pixel leaves it opaque, while
    // erasing leaves 0.5.
    const float kept = (1.0f - color.a) / 255.0f;
    pixel = Rgba8::From({color.r * added + pixel.r * kept, color.g * added + pixel.g * kept,
                         color.b * added + pixel.b * kept, added + pixel.a * kept});
}

void PaintFigure(const Figure& figure, Vec2 canvasSize, Bitmap& image) {
    const DistanceField field(figure);
    const Vec2 pixelSize = canvasSize / Vec2(image.Width(), image.Height());
    // The edge is at least a pixel wide, so it is smooth even without a blur.
    const float softness = std::max(figure.blur, pixelSize.x);
    const Vec2 pivot = canvasSize / 2.0f;
    // The samples are turned backwards instead of turning the figure forwards. The pivot is the
    // canvas's centre, not the figure's.
    const Vec2 stepX = Turn({pixelSize.x, 0.0f}, Vec2(0.0f), -figure.rotation);

    for (int y = 0; y < image.Height(); ++y) {
        const Vec2 rowStart = Turn(Vec2(0.5f, float(y) + 0.5f) * pixelSize, pivot, -figure.rotation);
        for (int x = 0; x < image.Width(); ++x) {
            const Vec2 point = rowStart + stepX * float(x);
            const float distance = field.At(point);
            if (distance >= softness / 2.0f) {
                // Nothing is nearer than the distance says, so that many pixels can be skipped.
                x += int(std::min((distance - softness / 2.0f) / pixelSize.x, float(image.Width())));
                continue;
            }
            // Runs from 0 at the low bound to 1 at the high one, in the unrotated frame, so the
            // gradient turns with the figure.
            const float height = (point.y - field.low.y) / std::max(field.high.y - field.low.y, 1e-6f);
            Color color = figure.bottomColor ? Lerp(*figure.bottomColor, figure.color, height) : figure.color;
            // Opacity is 0.5 right on the edge and full from half the softness inside.
            color.a *= glm::smoothstep(0.0f, 1.0f, 0.5f - distance / softness);
            Blend(image.At(x, y), color, figure.erase);
        }
    }
}

}

void PaintFigures(std::span<const Figure> figures, Vec2 canvasSize, Bitmap& image) {
    // Order matters: an erasing figure cuts into everything painted before it and nothing after.
    for (const Figure& figure : figures) PaintFigure(figure, canvasSize, image);
}

void Figure::Describe(Type<Figure>& type) {
    type.Field("kind", &Figure::kind);
    type.Field("center", &Figure::center);
    type.Field("size", &Figure::size);
    type.Field("radius", &Figure::radius);
    type.Field("points", &Figure::points);
    type.Field("smooth", &Figure::smooth);
    type.Field("rotation", &Figure::rotation);
    type.Field("color", &Figure::color);
    type.Field("bottomColor", &Figure::bottomColor);
    type.Field("stroke", &Figure::stroke);
    type.Field("blur", &Figure::blur);
    type.Field("erase", &Figure::erase);
}

}
