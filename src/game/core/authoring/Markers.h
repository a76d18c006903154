#pragma once

#include "engine/render/DynamicRenderer.h"
#include "game/Common.h"

namespace Velmorian {

/// An authoring aid: a box the size of a figure that is only built at run time, and an arrow for its facing.
class CharacterMarker final : public DynamicRenderer {
public:
    static void Describe(Type<CharacterMarker>& type);

    void SetDrawGizmo(bool draw) { m_drawGizmo = draw; }
    Vec3 Center() const { return m_center; }
    float Radius() const { return m_radius; }
    float Height() const { return m_height; }

private:
    void Build(GeometryBatch& batch) const override;

    bool m_drawGizmo = true;
    Vec3 m_center{0.0f, 0.92f, 0.0f};
    float m_radius = 0.3f;
    float m_height = 1.7f;
    Color m_markerColor = Color::FromBytes(48, 210, 56, 150);
    Color m_arrowColor = Color::FromBytes(210, 48, 56, 150);
};

/// An authoring aid: shows the box and the sphere trigger of its object.
class TriggerMarker final : public DynamicRenderer {
public:
    static void Describe(Type<TriggerMarker>& type);

private:
    void Build(GeometryBatch& batch) const override;

    Color m_color = Color::FromBytes(229, 102, 223, 122);
    bool m_drawGizmo = true;
    bool m_drawSolidGizmo = true;
};

}
