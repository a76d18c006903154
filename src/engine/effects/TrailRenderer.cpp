/*
 * Records where an edge of a moving object was in each frame and draws a fading ribbon through
 * those places. OnLateUpdate adds the newest edge and drops expired ones; Build smooths the path
 * between neighbours with Between and passes each short piece to BuildPiece. The edges are world
 * positions with a time stamp, so they stay behind when the object moves on, and their strength
 * follows from their age at drawing time.
 */
#include "engine/effects/TrailRenderer.h"

#include "engine/object/Scenes.h"
#include "engine/object/Time.h"
#include "engine/object/Type.h"

#include <algorithm>

namespace Engine {
namespace {

/// A swing crosses a wide angle in a frame; straight pieces between frames would show as a fan.
constexpr int PIECES_PER_FRAME = 4;

// Gives `from` at t = 0 and `to` at t = 1; the outer two points only shape the tangents, so
// neighbouring stretches join smoothly. For evenly spaced points 0, 1, 2, 3 both higher terms
// vanish, and t = 0.5 gives 1.5.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 cubic = 3.0f * (from - to) + after - before;
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Field("from", &TrailRenderer::m_from);
    type.Field("to", &TrailRenderer::m_to);
    type.Field("width", &TrailRenderer::m_width);
    type.Field("minWidth", &TrailRenderer::m_minWidth);
    type.Field("time", &TrailRenderer::m_time);
    type.Field("color", &TrailRenderer::m_color);
    type.Field("glow", &TrailRenderer::m_glow);
    type.Field("emitting", &TrailRenderer::m_emitting);
    type.Message("SetEmitting", &TrailRenderer::SetEmitting);
    type.UpdateOrder(900);
}

void TrailRenderer::Build(GeometryBatch& batch) const {
    // Written as i + 1 < size because size - 1 would wrap round for an empty list. Five edges give
    // four stretches and 16 pieces.
    for (std::size_t i = 0; i + 1 < m_edges.size(); ++i) {
        Edge older = m_edges[i];
        for (int piece = 1; piece <= PIECES_PER_FRAME; ++piece) {
            const Edge newer = Between(i, float(piece) / PIECES_PER_FRAME);
            // The exchange hands over the old edge and stores the new one in its place, so each
            // piece starts exactly where the last ended.
            BuildPiece(batch, std::exchange(older, newer), newer);
        }
    }
}

void TrailRenderer::OnEnable() {
    DynamicRenderer::OnEnable();
    // Edges are stored in world space, so when the origin shifts they must move with it, or the
    // ribbon would stretch across the jump.
    Scenes::OriginShifted().Add(this, [this](Vec3 offset) {
        for (Edge& edge : m_edges) {
            edge.from += offset;
            edge.to += offset;
        }
    });
}

void TrailRenderer::OnDisable() {
    DynamicRenderer::OnDisable();
    // The handler captures this component, so it must not stay registered after disabling;
    // OnEnable adds it again.
    Scenes::OriginShifted().RemoveAll(this);
    m_edges.clear();
}

// The oldest edge goes only when the second has reached the full fade time too. Until then the
// piece between them is still partly visible and would vanish abruptly. While time stands still
// nothing is added, which avoids piling up edges with the same time stamp.
void TrailRenderer::OnLateUpdate() {
    if (Time::Delta() <= 0.0f) return;
    // A new stroke must not be joined to the end of the last.
    if (m_emitting && !m_wasEmitting) m_edges.clear();
    m_wasEmitting = m_emitting;

    while (m_edges.size() > 1 && Time::Now() - m_edges[1].time >= m_time) m_edges.erase(m_edges.begin());
    if (m_emitting) m_edges.push_back({Owner().TransformPoint(m_from), Owner().TransformPoint(m_to), Time::Now()});
}

TrailRenderer::Edge TrailRenderer::Between(std::size_t index, float share) const {
    // At either end of the list the missing neighbour is replaced by the end edge itself. `index +
    // 1` must be a valid edge, which the loop in Build guarantees.
    const Edge& before = m_edges[index == 0 ? 0 : index - 1];
    const Edge& from = m_edges[index];
    const Edge& to = m_edges[index + 1];
    const Edge& after = m_edges[std::min(index + 2, m_edges.size() - 1)];
    return {CatmullRom(before.from, from.from, to.from, after.from, share),
            CatmullRom(before.to, from.to, to.to, after.to, share), Lerp(from.time, to.time, share)};
}

void TrailRenderer::BuildPiece(GeometryBatch& batch, const Edge& older, const Edge& newer) const {
    // Goes from 1 for a new edge to 0 at m_time: with 0.2 seconds to fade, an age of 0.05 gives
    // 0.75. The clamp matters for the oldest edge, which may be kept beyond its time.
    const float olderStrength = Clamp01(1.0f - (Time::Now() - older.time) / m_time);
    const float newerStrength = Clamp01(1.0f - (Time::Now() - newer.time) / m_time);
    const Color olderColor = m_color.WithAlpha(m_color.a * olderStrength);
    const Color newerColor = m_color.WithAlpha(m_color.a * newerStrength);
    const Paint paint{olderColor, m_glow};

    if (m_from != m_to) {
        // It thins towards the tip as it fades, which gives a swing its crescent.
        batch.AddRibbon(Lerp(older.to, older.from, olderStrength), older.to, Lerp(newer.to, newer.from, newerStrength),
                        newer.to, paint, newerColor);
        return;
    }
    const View& view = batch.GetView();
    // Points behind the camera would give a negative depth; they count as 0, which leaves the
    // plain m_width.
    const float depth = std::max(Dot(newer.to - view.position, view.forward), 0.0f);
    // The minimum grows with depth to stay a constant share of the picture. With m_minWidth 0.01,
    // halfSize.y 0.5 and a depth of 50 it is 0.5, which overrides a width of 0.1.
    const float width = std::max(m_width, m_minWidth * 2.0f * view.halfSize.y * depth);
    // Perpendicular both to the movement and to the line of sight, which turns the flat side to
    // the camera. Scaled by strength below, the streak also narrows towards its old end.
    const Vec3 side = Normalized(Cross(newer.to - older.to, newer.to - view.position)) * (0.5f * width);
    batch.AddRibbon(older.to - side * olderStrength, older.to + side * olderStrength, newer.to - side * newerStrength,
                    newer.to + side * newerStrength, paint, newerColor);
}

}
