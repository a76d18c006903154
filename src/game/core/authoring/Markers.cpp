/*
 * Builds the geometry of two authoring markers. Each Build checks its switch first, then hands its
 * placement and colours to the box, sphere and arrow helpers, and whatever is drawn as a line ends
 * in DrawRay. The helpers keep no state; their whole output goes into the batch.
 */
#include "game/core/authoring/Markers.h"

#include "engine/physics/Collider.h"

namespace Velmorian {
namespace {

// Draws a line as two strips, 0.02 wide, that cross at right angles along it, so that it does not
// vanish when one strip is seen edge-on. `along` gives both the direction and the length.
void DrawRay(GeometryBatch& batch, Vec3 from, Vec3 along, Color color) {
    constexpr float HALF_WIDTH = 0.01f;
    const Quat facing = LookRotation(along);
    for (const Vec3& across : {RIGHT, UP})
        batch.AddQuad(from + along * 0.5f, along * 0.5f, facing * across * HALF_WIDTH, {color});
}

void DrawArrow(GeometryBatch& batch, Vec3 from, Vec3 along, Color color, float headLength, float headAngle) {
    DrawRay(batch, from, along, color);
    // With a head angle of 20 the strokes turn by 200 and 160 degrees, so both point back from the
    // tip, one on each side of the shaft.
    for (const float side : {headAngle, -headAngle})
        DrawRay(batch, from + along, LookRotation(along) * Euler(0.0f, 180.0f + side, 0.0f) * FORWARD * headLength,
                color);
}

/// `center` and `size` are local to the pose.
void DrawBox(GeometryBatch& batch, const Pose& pose, Vec3 center, Vec3 size, Color color, bool solid) {
    const Vec3 middle = pose.TransformPoint(center);
    const Vec3 half = size * pose.scale * 0.5f;
    const Vec3 axes[] = {pose.rotation * RIGHT * half.x, pose.rotation * UP * half.y, pose.rotation * FORWARD * half.z};
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 a = axes[axis], b = axes[(axis + 1) % 3], c = axes[(axis + 2) % 3];
        for (const Vec3& face : {middle + a, middle - a}) {
            if (solid) {
                batch.AddQuad(face, b, c, {color});
            } else {
                // Each axis gives the four edges that run along c, two on either face, so the
                // three axes together draw all twelve edges once.
                for (const Vec3& edge : {face + b, face - b}) DrawRay(batch, edge - c, c * 2.0f, color);
            }
        }
    }
}

/// Three great circles, filled when solid.
void DrawSphere(GeometryBatch& batch, Vec3 center, float radius, Color color, bool solid) {
    constexpr float STEP = 15.0f;
    // Each spoke must stand at right angles to its axis, or turning it would not trace a great
    // circle. Steps of 15 degrees cut a circle into 24 pieces: chords when hollow, triangles from
    // the centre when solid.
    for (const auto& [axis, spoke] : {std::pair(UP, RIGHT), std::pair(RIGHT, UP), std::pair(FORWARD, UP)}) {
        for (float angle = 0.0f; angle < 360.0f; angle += STEP) {
            const Vec3 from = center + AngleAxis(angle, axis) * spoke * radius;
            const Vec3 to = center + AngleAxis(angle + STEP, axis) * spoke * radius;
            if (solid) {
                for (const Vec3& corner : {center, from, to}) batch.AddCorner(corner, color, 0.0f);
            } else {
                DrawRay(batch, from, to - from, color);
            }
        }
    }
}

}

void CharacterMarker::Describe(Type<CharacterMarker>& type) {
    type.Field("drawGizmo", &CharacterMarker::m_drawGizmo);
    type.Field("center", &CharacterMarker::m_center);
    type.Field("radius", &CharacterMarker::m_radius);
    type.Field("height", &CharacterMarker::m_height);
    type.Field("markerColor", &CharacterMarker::m_markerColor);
    type.Field("arrowColor", &CharacterMarker::m_arrowColor);
}

void CharacterMarker::Build(GeometryBatch& batch) const {
    constexpr float ARROW_LENGTH = 0.75f, HEAD_LENGTH = 0.5f, HEAD_ANGLE = 20.0f;
    if (!m_drawGizmo) return;
    const Vec3 forward = Owner().Forward();
    // At scale 1 the defaults give a box 0.6 wide and deep and 1.7 high, which reaches from 0.07
    // to 1.77 above the object's origin.
    DrawBox(batch, Owner().WorldPose(), m_center, {2.0f * m_radius, m_height, 2.0f * m_radius}, m_markerColor, true);
    DrawArrow(batch, Owner().Position() + m_center + forward * m_radius, forward * ARROW_LENGTH, m_arrowColor,
              HEAD_LENGTH, HEAD_ANGLE);
}

void TriggerMarker::Describe(Type<TriggerMarker>& type) {
    type.Field("color", &TriggerMarker::m_color);
    type.Field("drawGizmo", &TriggerMarker::m_drawGizmo);
    type.Field("drawSolidGizmo", &TriggerMarker::m_drawSolidGizmo);
}

void TriggerMarker::Build(GeometryBatch& batch) const {
    if (!m_drawGizmo) return;
    // The two checks are independent: an object with both colliders shows both, and one with
    // neither shows nothing.
    if (const auto* box = GetComponent<BoxCollider>())
        DrawBox(batch, Owner().WorldPose(), box->Center(), box->Size(), m_color, m_drawSolidGizmo);
    if (const auto* sphere = GetComponent<SphereCollider>()) {
        const Vec3 scale = Owner().WorldScale();
        // The largest of the three scales counts, so that the sphere stays round: a radius of 0.5
        // under a scale of 1, 3, 2 becomes 1.5.
        const float radius = sphere->Radius() * std::max({scale.x, scale.y, scale.z});
        DrawSphere(batch, Owner().TransformPoint(sphere->Center()), radius, m_color, m_drawSolidGizmo);
    }
}

}
