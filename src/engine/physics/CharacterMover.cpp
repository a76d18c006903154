/*
 * Moves an upright capsule through the colliders around it. SimpleMove turns a velocity into a
 * displacement, MoveWithGravity adds the drop, and Move collects the obstacles, solves, stores the
 * flags, places the object and reports the hits. The grounded flag that one move leaves decides
 * how the next MoveWithGravity drops. A move that went nowhere is kept in m_rest, so that
 * repeating it can be skipped.
 */
#include "engine/physics/CharacterMover.h"

#include <algorithm>
#include <array>

#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/object/Type.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {

constexpr float TERMINAL_SPEED = 50.0f;
// A shorter level move does not count as blocked.
constexpr float MIN_WALK = 0.001f;

/// The first contact with each collider, copied out of the solver because a handler may start another move.
class HitList {
public:
    explicit HitList(const std::vector<MoveSolver::Contact>& contacts) {
        for (const MoveSolver::Contact& contact : contacts) {
            const auto isSame = [&](const Hit& hit) { return hit.collider == contact.obstacle->collider; };
            // Once six colliders are noted, further ones go unreported.
            if (m_count == m_hits.size() || std::any_of(m_hits.begin(), m_hits.begin() + m_count, isSame)) continue;
            m_hits[m_count++] = {contact.obstacle->collider, contact.separation};
        }
    }

    void ReportTo(CharacterMover& mover) const {
        for (const Hit& hit : std::span(m_hits).first(m_count)) {
            mover.Owner().ForEachMoverHitListener([&](Component& component) {
                // Checked for every listener, as an earlier one may have destroyed the collider.
                if (hit.collider) component.OnMoverHit({mover, *hit.collider, hit.touch.point, hit.touch.normal});
            });
        }
    }

private:
    struct Hit {
        Ref<Collider> collider;
        Separation touch;
    };

    std::array<Hit, 6> m_hits;
    std::size_t m_count = 0;
};

/// All that the move can reach. A descent may slide sideways, by no more than half its depth.
Bounds ReachOf(const Bounds& start, Vec3 displacement, float stepOffset) {
    const float walk = Length(Flat(displacement));
    const float drop = std::max(-displacement.y, 0.0f);
    // For a displacement of (0.3, -0.4, 0.4) and a step of 0.4, walk is 0.5 and drop 0.4. That
    // gives 0.7 sideways plus REACH, and a climb of 0 + 0.4 + 1.0 = 1.4.
    const float sideways = walk + drop / 2.0f + MoveSolver::REACH;
    const float climb = std::max(displacement.y, 0.0f) + stepOffset + 2.0f * walk;
    return {start.min - Vec3(sideways, drop + MoveSolver::REACH, sideways),
            start.max + Vec3(sideways, climb, sideways)};
}

}

void CharacterMover::Describe(Type<CharacterMover>& type) {
    type.Base<Collider>();
    type.Field("radius", &CharacterMover::m_radius);
    type.Field("height", &CharacterMover::m_height);
    type.Field("stepOffset", &CharacterMover::m_stepOffset);
    type.Field("slopeLimit", &CharacterMover::m_slopeLimit);
}

CharacterMover::CharacterMover() {
    // Puts the lower tip at the object's origin: at height 1.8 the centre is 0.9 up.
    SetCenter(UP * (m_height / 2.0f));
}

void CharacterMover::SetRadius(float radius) {
    m_radius = radius;
    Reshape();
}

void CharacterMover::SetHeight(float height) {
    m_height = height;
    Reshape();
}

CollisionShape CharacterMover::MakeShape() const {
    const Pose& pose = Owner().WorldPose();
    // The identity rotation keeps the capsule upright however the object is turned.
    return {CollisionShape::Capsule::Scaled(m_radius, m_height, pose.scale, 1), pose.TransformPoint(Center()), Quat()};
}

void CharacterMover::Move(Vec3 displacement) {
    // A NaN or infinite displacement is dropped here, before it can reach the position. The flags
    // keep their last values.
    if (!IsActiveAndEnabled() || !std::isfinite(LengthSquared(displacement))) return;

    PhysicsWorld& world = PhysicsWorld::Get();
    MoveSolver& solver = world.moveSolver;
    const CollisionShape shape = MakeShape();
    const auto [radius, halfAxis] = std::get<CollisionShape::Capsule>(shape.form);
    const ColliderFilter filter{world.LayersMetBy(Owner().Layer())};
    const Bounds reach = ReachOf(shape.WorldBounds(), displacement, m_stepOffset);
    // The solver's capsule is given by the lower end of its axis, not by its centre.
    Rest move{{shape.position - UP * halfAxis, 2.0f * halfAxis, radius},
              displacement,
              m_stepOffset,
              m_slopeLimit,
              filter.layers};

    // Beside a mover that only presses down, another one that comes no nearer than touching makes no difference, so a
    // crowd's comings and goings leave those among it at rest. At rest, the flags stay as the move that went nowhere
    // left them. A move whose hits someone hears is always made.
    const UprightCapsule* pressed = Flat(displacement) == Vec3(0.0f) ? &move.capsule : nullptr;
    if (m_rest && Owner().IsDeafToMoverHits() && m_rest->IsSameMove(move) && StaysAtRest(reach, filter, pressed))
        return;
    m_rest.reset();

    solver.Obstacles().clear();
    move.obstacles = world.CollectObstacles(reach, filter, &Owner(), solver.Obstacles(), pressed);
    const MoveSolver::Result result =
        solver.Solve(move.capsule, displacement, {m_stepOffset, std::cos(m_slopeLimit * DEG_TO_RAD)});

    m_isGrounded = result.isGrounded;
    const Vec3 walk = Flat(displacement);
    // Measures progress along the wish only: for a walk of 3, Dot(walk, walk) / 3 is 3, so less
    // than 1 along it is blocked, however far the mover slid sideways.
    m_isBlocked = !solver.Contacts().empty() && Length(walk) > MIN_WALK &&
                  Dot(result.displacement, walk) < Dot(walk, walk) / 3.0f;
    m_groundNormal = result.groundNormal;
    if (result.displacement != Vec3(0.0f)) Owner().SetPosition(Owner().Position() + result.displacement);
    // The flags and the position are settled first, so handlers see the finished move. The result
    // was copied too, as a nested move reuses the shared solver.
    HitList(solver.Contacts()).ReportTo(*this);
    if (result.displacement == Vec3(0.0f)) {
        m_rest = move;
        m_rest->checkedAt = world.colliders.ChangeCount();
    }
}

bool CharacterMover::StaysAtRest(const Bounds& reach, const ColliderFilter& filter, const UprightCapsule* pressed) {
    ColliderIndex& colliders = PhysicsWorld::Get().colliders;
    // The cheap test comes first. If something nearby did change, the signature of the obstacles
    // decides, and a match advances checkedAt so that the next call can take the cheap way again.
    if (colliders.SolidsUnchangedSince(reach, m_rest->checkedAt)) return true;
    if (PhysicsWorld::Get().SignatureOf(reach, filter, &Owner(), pressed) != m_rest->obstacles) return false;
    m_rest->checkedAt = colliders.ChangeCount();
    return true;
}

void CharacterMover::MoveWithGravity(Vec3 displacement, float deltaTime) {
    if (!IsActiveAndEnabled() || deltaTime <= 0.0f) return;

    // Positive means downwards. Standing resets it, so each fall starts from 0.
    m_fallSpeed = m_isGrounded ? 0.0f : std::min(m_fallSpeed + Physics::GRAVITY * deltaTime, TERMINAL_SPEED);
    const Vec3 walk = Flat(displacement);
    // On the ground, the drop reaches down a full step, or as far as the walk is long, which
    // follows a slope of 45 degrees. With a step of 0.4, a walk of 0.1 drops 0.4 and a walk of 0.6
    // drops 0.6.
    const float drop = m_isGrounded ? std::max(m_stepOffset, Length(walk)) : m_fallSpeed * deltaTime;
    Move(walk + DOWN * drop);
}

void CharacterMover::SimpleMove(Vec3 velocity) {
    MoveWithGravity(velocity * Time::Delta(), Time::Delta());
}

}
