#pragma once

#include "engine/render/DynamicRenderer.h"

#include <vector>

namespace Engine {

/// A fading ribbon behind a moving object. It is swept by the edge between two local points, as a blade's is; when they
/// coincide it is a streak of some width that faces the camera. Disabling it clears it.
class TrailRenderer final : public DynamicRenderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    /// Switched off, what is there fades out.
    void SetEmitting(bool emitting) { m_emitting = emitting; }
    bool IsVisible() const { return m_edges.size() > 1; }

    void Build(GeometryBatch& batch) const override;

private:
    struct Edge {
        Vec3 from;
        Vec3 to;
        float time = 0.0f;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    /// A point on the smooth curve from edge `index` to the next.
    Edge Between(std::size_t index, float share) const;
    void BuildPiece(GeometryBatch& batch, const Edge& older, const Edge& newer) const;

    Vec3 m_from;
    Vec3 m_to;
    float m_width = 0.1f;
    float m_minWidth = 0.0f;  ///< Of a streak, as a share of the picture's height: far off it never gets thinner.
    float m_time = 0.2f;      ///< Scaled seconds in which it fades.
    Color m_color;
    float m_glow = 0.4f;  ///< 0 covers what is behind it, 1 only adds light.
    bool m_emitting = false;

    std::vector<Edge> m_edges;  ///< Oldest first.
    bool m_wasEmitting = false;
};

}
