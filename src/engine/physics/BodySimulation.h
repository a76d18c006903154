#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/ColliderIndex.h"

namespace Engine {

class RigidBody;

/// Runs the released rigid bodies in a Bullet world. That world holds only the scenery which they have come near, and
/// is not stepped while they all sleep.
class BodySimulation {
public:
    explicit BodySimulation(ColliderIndex& colliders);
    ~BodySimulation();

    /// The body is simulated from now on, whenever its collider is on.
    void Release(RigidBody& body);
    void Withdraw(const RigidBody& body);

    Vec3 Velocity(const RigidBody& body);
    /// At the centre of mass when there is no point.
    void AddImpulse(const RigidBody& body, Vec3 impulse, std::optional<Vec3> point);

    /// Takes the fixed steps that are due, and places the objects between the last two.
    void Advance(float deltaTime);
    void DeliverCollisions();

private:
    struct World;
    struct Body;
    struct Scenery;
    struct Touch {
        std::pair<int, int> key;
        Ref<Collider> own;
        Ref<Collider> other;
        Vec3 point;
        Vec3 normal;
    };

    Body* Find(const RigidBody* component) const;
    /// Starts and stops bodies as their colliders are switched, and ties the joints between them.
    void Synchronise();
    void Start(Body& body, Collider& collider);
    void Stop(Body& body);
    void Tie(Body& body);
    void Untie(Body& body);
    void UpdateScenery();
    void AddSceneryNear(const Body& body, float deltaTime);
    void FindTouches();

    ColliderIndex& m_colliders;
    std::unique_ptr<World> m_world;
    std::vector<std::unique_ptr<Body>> m_bodies;  ///< Ancestors before their descendants.
    std::vector<std::unique_ptr<Scenery>> m_scenery;
    std::vector<Touch> m_touches;
    std::vector<Touch> m_earlierTouches;
    std::vector<Touch> m_newTouches;
};

}
