#pragma once

#include "engine/physics/Obstacle.h"

#include <optional>
#include <vector>

namespace Engine {

/// Works out where a walking capsule ends up among the obstacles around it.
///
/// Bullet finds the obstacles, but its general sweep is too slow for a crowd and too coarse to rest on without
/// jitter, so the sweeps here are Obstacle's. The buffers are kept from move to move.
class MoveSolver {
public:
    struct Limits {
        float stepOffset = 0.0f;
        float minGroundNormalY = 0.0f;  ///< The cosine of the steepest walkable slope.
    };
    struct Contact {
        const Obstacle* obstacle = nullptr;
        Separation separation;
    };
    struct Result {
        Vec3 displacement;
        bool isGrounded = false;
        Vec3 groundNormal{0.0f, 1.0f, 0.0f};
    };

    /// How far beyond the capsule's path, apart from the step offset, obstacles can matter.
    static constexpr float REACH = 0.15f;

    /// To be filled before Solve.
    std::vector<Obstacle>& Obstacles() { return m_obstacles; }

    Result Solve(const UprightCapsule& capsule, const Vec3& displacement, const Limits& limits);

    /// What the last Solve touched, in order.
    const std::vector<Contact>& Contacts() const { return m_contacts; }

private:
    struct SweepHit {
        Contact contact;
        float travel = 0.0f;  ///< The fraction of the sweep that is free.
    };
    struct Plane {
        float gap = 0.0f;
        Vec3 normal;
    };

    void LeaveOverlaps();
    void Rise(float height);
    void Walk(const Vec3& step);
    /// True when something that may be a step was in the way.
    bool Slide(Vec3 step);
    bool TryStepUp(const Vec3& step, float progressToBeat);
    /// That of the point it stands on; the round foot hangs lower while it rolls over the edge of a stair.
    float StandingHeight() const;
    void Descend(float depth);

    std::optional<SweepHit> Sweep(const Vec3& motion) const;
    /// Moves as far as the way is free, records the contact, and leaves the rest in `motion`.
    std::optional<Contact> Advance(Vec3& motion);
    bool IsWalkable(const Vec3& normal) const { return normal.y >= m_limits.minGroundNormalY; }
    /// The normal of the walkable surface that the contact lies on, or on whose edge it lies.
    std::optional<Vec3> Footing(const Contact& contact) const;

    std::vector<Obstacle> m_obstacles;
    std::vector<Plane> m_planes;  ///< One per obstacle, as seen from m_planesBase; rules most of them out cheaply.
    std::vector<Contact> m_contacts;
    Vec3 m_planesBase{};
    UprightCapsule m_capsule;
    Limits m_limits;
    /// While it is pushed out of one mover, the others must give way, or a tight knot would never come apart.
    bool m_passesCharacters = false;
    Result m_result;
};

}
