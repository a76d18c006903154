/*
 * Keeps a smoothed height and normal of the ground under a point, for solvers that fit a figure to
 * it. Follow eases a footing toward what its ray hits, or toward level ground at the figure's
 * origin when nothing usable is hit.
 */
#include "engine/animation/Grounder.h"

#include "engine/Engine.h"
#include "engine/animation/Motion.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"

namespace Engine {

namespace {

/// The up component of the steepest ground that a foot stands on.
constexpr float STEEPEST_NORMAL = 0.6f;

}

void Grounder::Describe(Type<Grounder>& type) {
    type.Field("layers", &Grounder::m_layers);
    type.Field("maxStep", &Grounder::m_maxStep);
}

Grounder::Grounder(Stage stage, float maxStep, float followSeconds)
    : IKSolver(stage), m_maxStep(maxStep), m_followSeconds(followSeconds) {}

void Grounder::FindBones(GameObject&) {
    m_mover = GetComponentInParent<CharacterMover>();
}

void Grounder::Follow(Footing& footing, Vec3 point, const GameObject& model) const {
    const float floor = model.Position().y;
    std::optional<RaycastHit> hit;
    // A figure with no mover, or a disabled one, counts as standing. With a maxStep of 0.35 the
    // ray finds ground from 0.35 above the origin to 0.35 below.
    if (!m_mover || !m_mover->IsEnabled() || m_mover->IsGrounded())
        hit = Physics::Raycast({Flat(point) + UP * (floor + m_maxStep), DOWN}, 2.0f * m_maxStep, m_layers);
    if (hit && hit->normal.y < STEEPEST_NORMAL) hit.reset();
    const float share = DampedShare(m_followSeconds, Time::Delta());
    footing.height = Lerp(footing.height, hit ? hit->point.y - floor : 0.0f, share);
    footing.normal = Lerp(footing.normal, hit ? hit->normal : UP, share);
}

}
