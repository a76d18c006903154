/*
 * Turns a target into the next place to walk to, call by call. NextWaypoint first refreshes and
 * follows the path, then checks whether the body is stuck, and lets a running sidestep take
 * precedence over the path's corner. The path, the goal it was searched for and the time of that
 * search belong together and are replaced at once.
 */
#include "engine/ai/Navigator.h"

#include "engine/ai/Navigation.h"
#include "engine/math/Random.h"
#include "engine/object/Time.h"
#include "engine/physics/CharacterMover.h"

namespace Engine {

namespace {

constexpr float MIN_PATH_AGE = 0.3f;
/// By then the body may have been pushed to the wrong side of something.
constexpr float MAX_PATH_AGE = 1.5f;
/// How far the goal may drift before the path is searched again: in due time, and at once.
constexpr float GOAL_DRIFT = 0.6f;
constexpr float GOAL_JUMP = 2.5f;
// A corner is passed within the smaller distance before it, and within the larger one once the
// body is beyond it.
constexpr float CORNER_RADIUS = 0.3f;
constexpr float CORNER_OVERSHOOT = 1.2f;

// How long the body has to be blocked without a break before it steps aside.
constexpr float PATIENCE = 0.35f;
constexpr float SIDESTEP_TIME = 0.8f;
constexpr float SIDESTEP_LENGTH = 1.5f;

}

void Navigator::OnInitialize() {
    m_mover = Body().GetComponent<CharacterMover>();
}

MoveTarget Navigator::NextWaypoint(const MoveTarget& target) {
    const Vec3 position = Body().Position();
    const MoveTarget waypoint = FollowPath(position, target.Position());
    // Without a waypoint the heading points at the target itself, so an agent that has no path can
    // still work itself free.
    StepAsideIfBlocked(position, (waypoint.IsValid() ? waypoint : target).Position() - position);
    return Time::Now() < m_sidestepEnd ? MoveTarget(m_sidestep) : waypoint;
}

void Navigator::StepAsideIfBlocked(Vec3 position, Vec3 heading) {
    m_blockedTime = m_mover && m_mover->IsBlocked() ? m_blockedTime + Time::Delta() : 0.0f;
    if (m_blockedTime < PATIENCE) return;

    // Leaves out the 60 degrees to either side of the heading, where the way is blocked.
    const float turn = Random::Range(60.0f, 300.0f);
    const Vec3 place = position + AngleAxis(turn, UP) * Normalized(Flat(heading)) * SIDESTEP_LENGTH;
    // The blocked time is kept here, so the next call tries another random direction if the body
    // is still stuck. Without a path there may be no mesh to ask, and the step is taken unchecked.
    if (m_path.IsValid() && !Navigation::IsOnMesh(place, SIDESTEP_LENGTH, m_tags)) return;
    m_sidestep = place;
    m_sidestepEnd = Time::Now() + SIDESTEP_TIME;
    m_blockedTime = 0.0f;
}

MoveTarget Navigator::FollowPath(Vec3 position, Vec3 goal) {
    if (IsPathStale(position, goal)) {
        m_path = Navigation::FindPath(position, goal, m_tags);
        m_corner = 0;
        // Noted even if the search failed, so that a hopeless goal is not searched again on every
        // call.
        m_goal = goal;
        m_searchTime = Time::Now();
    }
    if (!m_path.IsValid()) return {};

    while (m_corner + 1 < m_path.cornerCount && HasPassedCorner(position)) ++m_corner;
    const Vec3 corner = m_path.corners[m_corner];
    if (m_corner + 1 < m_path.cornerCount) return MoveTarget(corner);
    // On the last leg the live goal replaces the stored corner, so small drifts are followed
    // without a new search.
    if (!m_path.isIncomplete) return MoveTarget(goal);
    return Length(Flat(corner - position)) > CORNER_RADIUS ? MoveTarget(corner) : MoveTarget();
}

bool Navigator::IsAt(const MoveTarget& target) const {
    return target.IsValid() && Length(Flat(target.Position() - Body().Position())) <= target.closeEnoughDistance;
}

bool Navigator::IsPathStale(Vec3 position, Vec3 goal) const {
    const float age = Time::Now() - m_searchTime;
    const float drift = Distance(goal, m_goal);
    // Far goals may drift more. At a distance of 20 the slack is 2, so a new search comes at once
    // beyond 4.5, and beyond 2.6 once the path is older than 0.3.
    const float slack = 0.1f * Distance(position, goal);
    return age > MAX_PATH_AGE || drift > GOAL_JUMP + slack || (age > MIN_PATH_AGE && drift > GOAL_DRIFT + slack);
}

// Reads the following corner too, so the current one must not be the last.
bool Navigator::HasPassedCorner(Vec3 position) const {
    const Vec3 corner = m_path.corners[m_corner];
    const Vec3 offset = Flat(position - corner);
    const bool isBeyond = Dot(offset, m_path.corners[m_corner + 1] - corner) > 0.0f;
    return Length(offset) < (isBeyond ? CORNER_OVERSHOOT : CORNER_RADIUS);
}

void Navigator::FollowShift(Vec3 offset) {
    for (int i = 0; i < m_path.cornerCount; ++i) m_path.corners[size_t(i)] += offset;
    // Before the first search the goal is still the INFINITE marker and not a place. Later it has
    // to move along, or the shift would look like drift and force a new search.
    if (m_goal.x != INFINITE) m_goal += offset;
    m_sidestep += offset;
}

}
