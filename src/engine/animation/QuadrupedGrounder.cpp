/*
 * Fits a four-legged body to uneven ground: it follows one point ahead of the origin and one
 * behind, then tilts and raises the body bone by their heights. Without that bone it does nothing.
 */
#include "engine/animation/QuadrupedGrounder.h"

#include "engine/Engine.h"

namespace Engine {

namespace {

constexpr float MAX_STEP = 0.6f;
constexpr float FOLLOW_SECONDS = 0.12f;

}

void QuadrupedGrounder::Describe(Type<QuadrupedGrounder>& type) {
    type.Base<Grounder>();
    type.Field("reach", &QuadrupedGrounder::m_reach);
}

QuadrupedGrounder::QuadrupedGrounder() : Grounder(Stage::Body, MAX_STEP, FOLLOW_SECONDS) {}

void QuadrupedGrounder::FindBones(GameObject& model) {
    Grounder::FindBones(model);
    m_body = model.FindDescendant("Position");
    m_saddle = model.FindDescendant("Saddle");
}

void QuadrupedGrounder::Solve(GameObject& model) {
    if (!m_body) return;
    const Vec3 front = model.TransformPoint(FORWARD * m_reach);
    const Vec3 hind = model.TransformPoint(FORWARD * -m_reach);
    Follow(m_front, front, model);
    Follow(m_hind, hind, model);

    // Points 1.1 apart with heights of 0.1 and -0.1 differ by 0.2, a tilt of about 10 degrees;
    // their mean of 0 adds no lift.
    const Quat tilt = FromToRotation(front - hind, front - hind + UP * (m_front.height - m_hind.height));
    // Read before the body turns, since a saddle below it would turn along.
    const Quat level = m_saddle ? m_saddle->Rotation() : Quat();
    m_body->SetPositionAndRotation(m_body->Position() + UP * (0.5f * (m_front.height + m_hind.height)),
                                   tilt * m_body->Rotation());
    if (m_saddle) m_saddle->SetRotation(level);
}

}
