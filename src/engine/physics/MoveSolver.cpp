/*
 * Moves an upright capsule among obstacles in stages: out of overlaps, up, along the level with a
 * try at stepping up, then down onto ground. The stages share m_capsule, mostly moved by Advance,
 * which sweeps, stops a skin short of what it meets and records the contact. LeaveOverlaps must
 * run first, as it measures the planes by which Sweep skips obstacles. A rising move skips Descend
 * and so never reports ground. Contacts point into the obstacle list and hold only until that list
 * changes.
 */
#include "engine/physics/MoveSolver.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// The air that the capsule keeps around itself, so that it glides over the seams between triangles.
constexpr float SKIN = 0.004f;
// Advance ignores motions shorter than this.
constexpr float MIN_MOTION = 1e-5f;
constexpr int MAX_SLIDES = 5;
constexpr int MAX_OVERLAP_PASSES = 4;

/// The probe that tells the edge of a step from a steep slope.
constexpr float PROBE_INSET = 0.03f;
constexpr float PROBE_LIFT = 0.06f;
constexpr float PROBE_RADIUS = 0.01f;

}

MoveSolver::Result MoveSolver::Solve(const UprightCapsule& capsule, const Vec3& displacement, const Limits& limits) {
    m_capsule = capsule;
    m_limits = limits;
    m_result = {};
    m_contacts.clear();

    LeaveOverlaps();
    if (displacement.y > 0.0f) Rise(displacement.y);
    Walk(Flat(displacement));
    if (displacement.y <= 0.0f) Descend(-displacement.y);

    // Includes the push out of overlaps, so it can be non-zero for a move of zero.
    m_result.displacement = m_capsule.base - capsule.base;
    return m_result;
}

void MoveSolver::LeaveOverlaps() {
    m_planes.resize(m_obstacles.size());
    for (int pass = 0;; ++pass) {
        m_planesBase = m_capsule.base;
        const Obstacle* deepest = nullptr;
        // Gaps from SKIN / 4 = 0.001 up are left alone, while a push aims for SKIN / 2 = 0.002, so
        // a capsule once pushed clear is not pushed again. A gap of -0.01 gives a depth of 0.012.
        Plane worst{SKIN / 4.0f, {}};
        for (size_t i = 0; i < m_obstacles.size(); ++i) {
            const Separation separation = m_obstacles[i].SeparationFrom(m_capsule);
            m_planes[i] = {separation.gap, separation.normal};
            if (separation.gap >= worst.gap) continue;
            worst = m_planes[i];
            deepest = &m_obstacles[i];
        }
        // Returning after measuring and before pushing leaves the planes true for the capsule's
        // final place. The fifth pass therefore only measures.
        if (!deepest || pass == MAX_OVERLAP_PASSES) return;

        const float depth = SKIN / 2.0f - worst.gap;
        if (deepest->isCharacter) {
            // Another mover pushes sideways and is swept, so that a crowd cannot squeeze anybody through a wall.
            const Vec3 away = Normalized(Flat(worst.normal));
            m_passesCharacters = true;
            // The cap is 0.15 / 4 = 0.0375 a pass, so four passes stay within REACH.
            Slide(away * std::min(depth, REACH / MAX_OVERLAP_PASSES));
            m_passesCharacters = false;
        } else if (IsWalkable(worst.normal)) {
            // Rises straight up, so that ground never pushes the capsule sideways. With a normal.y
            // of 0.8, a depth of 0.004 takes a rise of 0.005.
            m_capsule.base.y += depth / worst.normal.y;
        } else {
            m_capsule.base += worst.normal * depth;
        }
    }
}

void MoveSolver::Rise(float height) {
    Vec3 motion = UP * height;
    Advance(motion);
}

// Slides first, and if something other than a character blocked the way, tries again from the
// start with a step up. When that fails, both the place and the contacts of the plain slide are
// restored.
void MoveSolver::Walk(const Vec3& step) {
    const Vec3 start = m_capsule.base;
    if (!Slide(step) || m_limits.stepOffset <= 0.0f) return;

    const Vec3 slidTo = m_capsule.base;
    const size_t contactCount = m_contacts.size();
    m_capsule.base = start;
    if (TryStepUp(step, Dot(slidTo - start, step))) return;
    m_capsule.base = slidTo;
    m_contacts.resize(contactCount);
}

bool MoveSolver::Slide(Vec3 step) {
    const Vec3 wish = step;
    bool metStep = false;
    std::optional<Vec3> lastWall;
    for (int i = 0; i < MAX_SLIDES; ++i) {
        const std::optional<Contact> contact = Advance(step);
        if (!contact) break;

        const Vec3& normal = contact->separation.normal;
        // A ceiling no steeper than walkable ground is glided beneath, as the ground is glided over, so that a body
        // whose head is flush with a low deck ducks under it rather than being held at its edge by a grazing touch.
        const bool isLowCeiling = IsWalkable(-normal) && !contact->obstacle->isCharacter;
        if (IsWalkable(normal) || isLowCeiling) {
            // Tilts the motion into the surface and keeps its level part. For a normal of (-0.6,
            // 0.8, 0) and a step of 0.1 along x, y becomes 0.06 / 0.8 = 0.075.
            step.y = -Dot(Flat(step), normal) / normal.y;
            continue;
        }

        // Whatever is too steep counts as an upright wall, so that sliding along it never climbs it.
        metStep |= !contact->obstacle->isCharacter;
        const Vec3 wall = Normalized(Flat(normal));
        step = Flat(step);
        // Takes away only the part that runs into the wall; a step already leading away is
        // unchanged.
        step -= wall * std::min(Dot(step, wall), 0.0f);
        // Running back into the previous wall means a corner. Stopping there, or once the step no
        // longer leads forward, prevents bouncing between the two.
        const bool isCornered = lastWall && Dot(step, *lastWall) < -MIN_MOTION;
        if (isCornered || Dot(step, wish) <= 0.0f) break;
        lastWall = wall;
    }
    return metStep;
}

bool MoveSolver::TryStepUp(const Vec3& step, float progressToBeat) {
    const UprightCapsule start = m_capsule;
    const float standingHeight = StandingHeight();
    Rise(m_limits.stepOffset);
    const float lift = m_capsule.base.y - start.base.y;
    Slide(step);
    // Must beat the plain slide by 2% of the full step, or the lift is not worth it. The caller
    // puts the capsule back.
    if (Dot(m_capsule.base - start.base, step) <= progressToBeat + 0.02f * Dot(step, step)) return false;

    // Drops to the starting height, or by the whole lift if the slide sank. From 0 with a lift of
    // 0.3, a slide up to 0.4 drops 0.4, and one down to 0.25 still drops 0.3.
    Vec3 drop = UP * (start.base.y - std::max(m_capsule.base.y, start.base.y + lift));
    const std::optional<Contact> landing = Advance(drop);
    if (!landing) return true;
    const float stepHeight = landing->separation.point.y - standingHeight;
    return !landing->obstacle->isCharacter && stepHeight <= m_limits.stepOffset && Footing(*landing);
}

float MoveSolver::StandingHeight() const {
    // Uses Sweep rather than Advance, so neither the capsule nor the contacts change.
    const std::optional<SweepHit> below = Sweep(DOWN * (4.0f * SKIN));
    return below && Footing(below->contact) ? below->contact.separation.point.y : m_capsule.FeetHeight();
}

void MoveSolver::Descend(float depth) {
    // A level move still notices the ground that it rests on.
    Vec3 motion = UP * -std::max(depth, 2.0f * MIN_MOTION);
    std::optional<Vec3> lastSlope;
    for (int i = 0; i < MAX_SLIDES; ++i) {
        const std::optional<Contact> contact = Advance(motion);
        if (!contact) return;
        if (const std::optional<Vec3> footing = Footing(*contact)) {
            m_result.groundNormal = *footing;
            break;
        }

        const Vec3& slope = contact->separation.normal;
        const Vec3 fall = UP * motion.y;
        // Keeps the part of the fall that runs along the slope, so the capsule slides down it.
        motion = fall - slope * Dot(fall, slope);
        // Sliding down this face would run into the last one, so the way on is the line where the
        // two meet. The level length of that unit line is the cosine of its incline, which is why
        // it compares with minGroundNormalY.
        if (lastSlope && Dot(motion, *lastSlope) < 0.0f) {
            const Vec3 gully = Normalized(Cross(slope, *lastSlope));
            const bool isGullyWalkable = Length(Flat(gully)) >= m_limits.minGroundNormalY;
            if (isGullyWalkable) break;
            motion = gully * Dot(fall, gully);
        }
        lastSlope = slope;
    }
    // Being wedged between steep faces counts too, or the fall would never end.
    m_result.isGrounded = true;
}

// The motion must not be zero, as it is divided by its length.
std::optional<MoveSolver::SweepHit> MoveSolver::Sweep(const Vec3& motion) const {
    const float length = Length(motion);
    const Vec3 direction = motion / length;
    const Vec3 start = m_capsule.base - m_planesBase;

    // Looks two skins past the end, so that a surface just beyond the path is noticed before the
    // capsule comes too close.
    float reach = length + 2.0f * SKIN;
    std::optional<SweepHit> nearest;
    for (size_t i = 0; i < m_obstacles.size(); ++i) {
        const Plane& plane = m_planes[i];
        // The most that the gap can shrink on this sweep. With a gap of 0.5 at the present place
        // and a reach of 0.2 straight at the plane, 0.3 remains and the obstacle is skipped.
        const float closing = std::min(Dot(plane.normal, direction), 0.0f) * reach;
        if (plane.gap + Dot(plane.normal, start) + closing > SweepEnd::TOLERANCE) continue;
        if (m_passesCharacters && m_obstacles[i].isCharacter) continue;

        const std::optional<SweepEnd> touch = m_obstacles[i].FirstTouch(m_capsule, direction, reach);
        if (!touch) continue;
        reach = touch->distance;
        // Backs off further on slanting touches, to keep the skin's width measured along the
        // normal. Head on it is 0.004, so a touch at 0.104 on a motion of 0.2 leaves (0.104 -
        // 0.004) / 0.2 = 0.5 free.
        const float backOff = SKIN / -Dot(touch->separation.normal, direction);
        nearest = {{&m_obstacles[i], touch->separation}, std::clamp((reach - backOff) / length, 0.0f, 1.0f)};
    }
    return nearest;
}

std::optional<MoveSolver::Contact> MoveSolver::Advance(Vec3& motion) {
    if (Dot(motion, motion) < MIN_MOTION * MIN_MOTION) return std::nullopt;
    const std::optional<SweepHit> hit = Sweep(motion);
    const Vec3 travelled = motion * (hit ? hit->travel : 1.0f);
    m_capsule.base += travelled;
    motion -= travelled;
    if (!hit) return std::nullopt;
    m_contacts.push_back(hit->contact);
    return hit->contact;
}

std::optional<Vec3> MoveSolver::Footing(const Contact& contact) const {
    const Separation& touch = contact.separation;
    if (IsWalkable(touch.normal)) return touch.normal;
    const bool isWithinStep = touch.point.y - m_capsule.FeetHeight() <= m_limits.stepOffset;
    if (touch.normal.y <= 0.0f || !isWithinStep || contact.obstacle->isCharacter) return std::nullopt;

    const Vec3 inward = -Normalized(Flat(touch.normal));
    // Drops a small ball just behind the contact, from 0.06 above it and at most 0.12 down. Behind
    // the edge of a stair it meets the level top, while on a steep slope it meets the same steep
    // face.
    const UprightCapsule probe{touch.point + inward * PROBE_INSET + UP * PROBE_LIFT, 0.0f, PROBE_RADIUS};
    std::optional<SweepEnd> nearest;
    for (const Obstacle& obstacle : m_obstacles) {
        const float reach = nearest ? nearest->distance : 2.0f * PROBE_LIFT;
        if (const std::optional<SweepEnd> top = obstacle.FirstTouch(probe, -UP, reach)) nearest = top;
    }
    // A distance of 0 means that the ball already touched something where it started, so there is
    // no top to stand on.
    if (!nearest || nearest->distance <= 0.0f || !IsWalkable(nearest->separation.normal)) return std::nullopt;
    return nearest->separation.normal;
}

}
