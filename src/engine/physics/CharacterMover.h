#pragma once

#include "engine/object/Layer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Obstacle.h"

namespace Engine {

class CharacterMover;
struct ColliderFilter;

/// What a move ran into; the argument of OnMoverHit, which the mover's own object gets once per collider and move.
struct MoverHit {
    CharacterMover& mover;
    Collider& collider;
    Vec3 point;
    Vec3 normal;
};

/// An upright capsule that walks: it slides along walls, climbs steps and holds on walkable slopes.
///
/// It is blocked by the solid colliders of the layers that its own layer meets, except those on or below its own
/// object. Setting the object's position teleports it. By default the object's origin is at its feet.
class CharacterMover final : public Collider {
public:
    static void Describe(Type<CharacterMover>& type);

    CharacterMover();

    /// Moves at once, with no gravity and no snapping; does nothing while disabled. The level part is walked first and
    /// keeps its length on walkable slopes, so pressing the mover down costs no travel.
    void Move(Vec3 displacement);
    /// Walks by the level part of the displacement, follows the ground down slopes and steps, and falls without it.
    void MoveWithGravity(Vec3 displacement, float deltaTime);
    /// The same by a velocity, for the length of this frame.
    void SimpleMove(Vec3 velocity);

    /// Whether the last move ended on something that can be stood on. False after a rising move.
    bool IsGrounded() const { return m_isGrounded; }
    /// Whether the last move was to go somewhere, and got less than a third of the way.
    bool IsBlocked() const { return m_isBlocked; }
    /// Of the ground that the last move ended on; up when there was none.
    Vec3 GroundNormal() const { return m_groundNormal; }

    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    /// From tip to tip, about Center().
    float Height() const { return m_height; }
    void SetHeight(float height);
    /// The highest step that it climbs.
    float StepOffset() const { return m_stepOffset; }
    void SetStepOffset(float offset) { m_stepOffset = offset; }
    /// The steepest walkable slope, in degrees.
    float SlopeLimit() const { return m_slopeLimit; }
    void SetSlopeLimit(float degrees) { m_slopeLimit = degrees; }

private:
    /// A move that went nowhere, and what it started from. The same move again among the same colliders would go
    /// nowhere too, so a mover at rest only looks whether anything near it has changed.
    struct Rest {
        UprightCapsule capsule;
        Vec3 displacement{0.0f};
        float stepOffset = 0.0f;
        float slopeLimit = 0.0f;
        LayerMask layers;
        ObstacleSignature obstacles;
        /// The change of the colliders as of which the move was last known to go nowhere.
        std::uint64_t checkedAt = 0;

        bool IsSameMove(const Rest& other) const {
            return capsule.base == other.capsule.base && capsule.axisLength == other.capsule.axisLength &&
                   capsule.radius == other.capsule.radius && displacement == other.displacement &&
                   stepOffset == other.stepOffset && slopeLimit == other.slopeLimit && layers.bits == other.layers.bits;
        }
    };

    CollisionShape MakeShape() const override;
    /// Whether the move at rest would still go nowhere: nothing around has changed, or nothing that it would meet.
    bool StaysAtRest(const Bounds& reach, const ColliderFilter& filter, const UprightCapsule* pressed);

    float m_radius = 0.35f;
    float m_height = 1.8f;
    float m_stepOffset = 0.4f;
    float m_slopeLimit = 50.0f;

    bool m_isGrounded = false;
    bool m_isBlocked = false;
    Vec3 m_groundNormal = UP;
    float m_fallSpeed = 0.0f;
    std::optional<Rest> m_rest;
};

}
