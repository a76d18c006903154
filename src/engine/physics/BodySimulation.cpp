/*
 * Runs released bodies in a Bullet world and carries their poses back to the game objects. Advance
 * matches the bodies to their colliders, drops stale scenery, takes over teleports, adds the
 * scenery nearby, steps, writes poses and notes touches, which DeliverCollisions later hands to
 * the components. The Bullet world is made when the first body starts, and holds plain pointers
 * into the Body and Scenery records. Whatever is freed while that world lives must therefore be
 * taken out of it first.
 */
#include "engine/physics/BodySimulation.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

namespace {

/// Limbs are thin, and would sink through the ground at the full step.
constexpr float STEP = Time::FixedDelta() / 2.0f;
// Ten half steps cover five fixed steps. Bullet drops the time of a longer frame beyond that, so
// the simulation then runs slow.
constexpr int MAX_STEPS_PER_FRAME = 10;
constexpr float FRICTION = 0.9f;
/// Joints between bodies with little inertia shake.
constexpr float INERTIA_FACTOR = 4.0f;
constexpr float SCENERY_MARGIN = 0.5f;
constexpr float TELEPORT_DISTANCE = 0.01f;

int DepthOf(const GameObject& object) {
    return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0;
}

btTransform PoseOf(const CollisionShape& shape) {
    return ToBullet(shape.position, shape.rotation);
}

btTransform PoseOf(const GameObject& object) {
    return ToBullet(object.Position(), object.Rotation());
}

// Bullet lets two objects collide only when each one's mask contains the other's group, so the
// layers must meet in both directions.
int GroupOf(const ColliderProxy& proxy) {
    return static_cast<int>(LayerMask::Of(proxy.layer).bits);
}

int MaskOf(const ColliderProxy& proxy) {
    return static_cast<int>(Physics::LayersMetBy(proxy.layer).bits);
}

Collider& ColliderOf(const btCollisionObject& object) {
    return *static_cast<Collider*>(object.getUserPointer());
}

}

struct BodySimulation::World {
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return pools;
    }

    // Each member is used by the ones below it. The dynamics world comes last, so it is destroyed
    // first, while its dispatcher, broadphase and solver still exist.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    /// Unlike the tree, this kind finds its pairs in an order that does not depend on addresses.
    bt32BitAxisSweep3 broadphase{btVector3(-1e4f, -1e4f, -1e4f), btVector3(1e4f, 1e4f, 1e4f), 16384, nullptr, true};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

struct BodySimulation::Body {
    explicit Body(RigidBody& component) : component(component), depth(DepthOf(component.Owner())) {}

    bool IsAwake() const { return simulated && simulated->isActive(); }

    // The object should still be where Start or WritePose last left it, so a larger distance means
    // that other code has moved it. A smaller shift is ignored, and the next WritePose overwrites
    // it.
    void FollowTeleport() {
        if (Distance(component.Owner().Position(), writtenPosition) < TELEPORT_DISTANCE) return;
        // WritePose computes object = body * objectFromBody, and this is the reverse. Bullet reads
        // the motion state of a dynamic body only at creation, so the body itself has to be set
        // too.
        motion.m_graphicsWorldTrans = PoseOf(component.Owner()) * objectFromBody.inverse();
        simulated->setCenterOfMassTransform(motion.m_graphicsWorldTrans);
    }

    void WritePose() {
        const btTransform pose = motion.m_graphicsWorldTrans * objectFromBody;
        // Remembered so that FollowTeleport does not mistake this write for a teleport.
        writtenPosition = FromBullet(pose.getOrigin());
        component.Owner().SetPositionAndRotation(writtenPosition, FromBullet(pose.getRotation()));
    }

    RigidBody& component;
    int depth;
    Ref<Collider> collider;
    // The object's pose in the frame of the shape. For an unrotated shape centred 1 above the
    // object's origin, it is a shift of 1 down.
    btTransform objectFromBody;
    Vec3 writtenPosition;
    // Bullet keeps the address of this member, which holds because m_bodies stores pointers and
    // inserting moves only those. From here on the order matters: destruction runs from the joint
    // up to the motion state, so each goes before what it points to.
    btDefaultMotionState motion;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> simulated;
    std::unique_ptr<btConeTwistConstraint> joint;
};

struct BodySimulation::Scenery {
    Ref<Collider> collider;
    CollisionShape source;  ///< Keeps the triangles alive.
    std::unique_ptr<btCollisionShape> shape;
    // A plain btCollisionObject counts as static, by which FindTouches tells scenery from bodies.
    btCollisionObject object;
};

BodySimulation::BodySimulation(ColliderIndex& colliders) : m_colliders(colliders) {}

// Left to the default order, the bodies and scenery would go first, as they are declared after
// m_world.
BodySimulation::~BodySimulation() {
    // Bullet's world touches its objects as it goes.
    m_world.reset();
}

// Only lists the body; the next Synchronise starts it. The depth is taken once, here.
void BodySimulation::Release(RigidBody& component) {
    auto body = std::make_unique<Body>(component);
    // Inserts behind bodies of equal depth: among depths 0, 1, 1, 2 a new 1 goes to index 3.
    // Advance thus writes a parent's pose before those of its descendants, whose own poses then
    // have the last word.
    const auto place =
        std::ranges::upper_bound(m_bodies, body->depth, {}, [](const auto& other) { return other->depth; });
    m_bodies.insert(place, std::move(body));
}

void BodySimulation::Withdraw(const RigidBody& component) {
    Body* body = Find(&component);
    if (!body) return;
    // Must come before the erase, since the Bullet world and the joints of other bodies still
    // point at this one.
    Stop(*body);
    std::erase_if(m_bodies, [&](const auto& other) { return other.get() == body; });
}

BodySimulation::Body* BodySimulation::Find(const RigidBody* component) const {
    const auto body = std::ranges::find(m_bodies, component, [](const auto& other) { return &other->component; });
    return body == m_bodies.end() ? nullptr : body->get();
}

Vec3 BodySimulation::Velocity(const RigidBody& component) {
    const Body* body = Find(&component);
    return body && body->simulated ? FromBullet(body->simulated->getLinearVelocity()) : Vec3(0.0f);
}

void BodySimulation::AddImpulse(const RigidBody& component, Vec3 impulse, std::optional<Vec3> point) {
    // Lets an impulse given right after Release find a body that is already simulated.
    Synchronise();
    const Body* body = Find(&component);
    if (!body || !body->simulated) return;
    btRigidBody& simulated = *body->simulated;
    simulated.activate();
    // Bullet wants the offset from the centre of mass, not a world position: a point at height 3
    // on a body centred at height 1 gives 2 up. A zero offset adds no spin.
    simulated.applyImpulse(ToBullet(impulse),
                           point ? ToBullet(*point) - simulated.getCenterOfMassPosition() : btVector3(0, 0, 0));
}

void BodySimulation::Synchronise() {
    bool hasStarted = false;
    for (const auto& body : m_bodies) {
        // The reference is empty before the first search and after the collider is destroyed. In
        // the latter case the simulated body still carries the old collider's pointer, so it is
        // stopped before another is looked for.
        if (!body->collider) {
            Stop(*body);
            body->collider = body->component.GetComponent<Collider>();
        }
        Collider* collider = body->collider;
        if (!collider || !collider->IsActiveAndEnabled() || collider->IsTrigger()) {
            Stop(*body);
        } else if (!body->simulated) {
            Start(*body, *collider);
            hasStarted = true;
        }
    }
    // A joint needs both of its bodies simulated, so tying waits until all have started. It goes
    // over every body, because a newly started one may be the parent that an older limb lacked.
    if (!hasStarted) return;
    for (const auto& body : m_bodies) Tie(*body);
}

void BodySimulation::Start(Body& body, Collider& collider) {
    m_colliders.Refresh();
    const ColliderProxy& proxy = ColliderProxy::Of(collider);
    // The body then stays unsimulated, and the next Synchronise tries again.
    if (!proxy.shape.IsConvex()) return;
    if (!m_world) {
        m_world = std::make_unique<World>();
        m_world->dynamics.setGravity(ToBullet(DOWN * Physics::GRAVITY));
    }

    body.shape = proxy.shape.MakeBulletShape();
    // Has to be set before the btRigidBody is constructed, which takes its starting transform from
    // the motion state.
    body.motion.m_graphicsWorldTrans = PoseOf(proxy.shape);
    body.objectFromBody = PoseOf(proxy.shape).inverseTimes(PoseOf(collider.Owner()));
    body.writtenPosition = collider.Owner().Position();

    // Bullet would treat a mass of 0 as a static body.
    const float mass = std::max(body.component.m_mass, 0.001f);
    btVector3 inertia;
    body.shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, &body.motion, body.shape.get(), inertia * INERTIA_FACTOR);
    info.m_friction = FRICTION;
    info.m_linearDamping = body.component.m_linearDamping;
    info.m_angularDamping = body.component.m_angularDamping;
    body.simulated = std::make_unique<btRigidBody>(info);
    body.simulated->setUserPointer(&collider);
    m_world->dynamics.addRigidBody(body.simulated.get(), GroupOf(proxy), MaskOf(proxy));
}

// Constraints refer to both of their bodies, so the body's own joint and those that hang from it
// go first, then the body leaves the world, and only then is it freed. The limbs that lose their
// joint here are tied again by Synchronise once this body has restarted.
void BodySimulation::Stop(Body& body) {
    if (!body.simulated) return;
    Untie(body);
    for (const auto& other : m_bodies)
        if (other->joint && &other->joint->getRigidBodyA() == body.simulated.get()) Untie(*other);
    m_world->dynamics.removeRigidBody(body.simulated.get());
    body.simulated.reset();
}

void BodySimulation::Tie(Body& body) {
    if (!body.simulated || body.joint) return;
    const Joint* joint = body.component.GetComponent<Joint>();
    // Without a connected body the search matches nothing, and the limb stays loose.
    const Body* parent = joint ? Find(joint->m_connectedBody) : nullptr;
    if (!parent || !parent->simulated) return;

    // Bullet twists about the X axis of the joint's frames.
    const Quat alongLimb = FromToRotation(RIGHT, joint->m_axis);
    const GameObject& limb = body.component.Owner();
    // Both frames sit at the limb's position. The parent's frame has the rotation of the rest pose
    // and the limb's has the present one, so the limits count from rest: a limb tied when swung 20
    // degrees, with a limit of 30, has 10 left in that direction.
    const btTransform atRest =
        ToBullet(limb.Position(), parent->component.Owner().Rotation() * joint->m_restRotation * alongLimb);
    const btTransform now = ToBullet(limb.Position(), limb.Rotation() * alongLimb);
    body.joint = std::make_unique<btConeTwistConstraint>(*parent->simulated, *body.simulated,
                                                         parent->simulated->getWorldTransform().inverseTimes(atRest),
                                                         body.simulated->getWorldTransform().inverseTimes(now));
    const float swing = joint->m_swingLimit * DEG_TO_RAD;
    // A gentle bias: a pose that starts outside the limits must not be flung back into them.
    body.joint->setLimit(swing, swing, joint->m_twistLimit * DEG_TO_RAD, 1.0f, 0.05f);
    // The flag turns off collisions between the two tied bodies.
    m_world->dynamics.addConstraint(body.joint.get(), true);
}

void BodySimulation::Untie(Body& body) {
    if (body.joint) m_world->dynamics.removeConstraint(body.joint.get());
    body.joint.reset();
}

void BodySimulation::Advance(float deltaTime) {
    Synchronise();
    // Runs before the early return, so moved or vanished scenery is dropped even while the bodies
    // sleep. Past that return at least one body is awake, which implies that m_world exists.
    UpdateScenery();
    if (deltaTime <= 0.0f || std::ranges::none_of(m_bodies, &Body::IsAwake)) return;

    for (const auto& body : m_bodies) {
        if (body->simulated) body->FollowTeleport();
        if (body->IsAwake()) AddSceneryNear(*body, deltaTime);
    }
    m_world->dynamics.stepSimulation(deltaTime, MAX_STEPS_PER_FRAME, STEP);
    for (const auto& body : m_bodies)
        if (body->IsAwake()) body->WritePose();
    FindTouches();
}

void BodySimulation::UpdateScenery() {
    m_colliders.Refresh();
    // Scenery that has moved is dropped as well; a body that is near it takes it in again.
    std::erase_if(m_scenery, [this](const std::unique_ptr<Scenery>& scenery) {
        const Collider* collider = scenery->collider;
        if (!m_bodies.empty() && collider && collider->IsActiveAndEnabled() && !ColliderProxy::Of(*collider).hasMoved)
            return false;
        // Has to leave Bullet's world before erase_if frees it. The side effect is sound here
        // because the predicate runs once per element.
        m_world->dynamics.removeCollisionObject(&scenery->object);
        return true;
    });
}

void BodySimulation::AddSceneryNear(const Body& body, float deltaTime) {
    const ColliderProxy& own = ColliderProxy::Of(*body.collider);
    // Widened by the way the body can go in this frame: at speed 10 and 0.02 seconds, 0.5 + 0.2 =
    // 0.7 on each side.
    const float margin = SCENERY_MARGIN + body.simulated->getLinearVelocity().length() * deltaTime;
    const Bounds area{own.bounds.min - margin, own.bounds.max + margin};
    for (ColliderProxy* proxy : m_colliders.Near(area, {Physics::LayersMetBy(own.layer)})) {
        const auto isIt = [&](const auto& known) { return known->collider == &proxy->collider; };
        // A collider that belongs to a released body is skipped even when that body is not
        // simulated.
        if (std::ranges::any_of(m_scenery, isIt) || std::ranges::any_of(m_bodies, isIt)) continue;

        Scenery& scenery = *m_scenery.emplace_back(std::make_unique<Scenery>());
        scenery.collider = proxy->collider;
        scenery.source = proxy->shape;
        scenery.shape = proxy->shape.MakeBulletShape();
        scenery.object.setCollisionShape(scenery.shape.get());
        scenery.object.setWorldTransform(PoseOf(proxy->shape));
        scenery.object.setFriction(FRICTION);
        // Bullet skips a pair when both sides are inactive, so resting bodies cost no contact
        // tests against scenery.
        scenery.object.setActivationState(ISLAND_SLEEPING);
        scenery.object.setUserPointer(&proxy->collider);
        m_world->dynamics.addCollisionObject(&scenery.object, GroupOf(*proxy), MaskOf(*proxy));
    }
}

// A touch is new when its key was absent after the previous step. This does not run while all
// bodies sleep, so the touches from before the sleep remain the ones to compare with.
void BodySimulation::FindTouches() {
    std::swap(m_touches, m_earlierTouches);
    m_touches.clear();
    const auto note = [this](const btCollisionObject& own, const btCollisionObject& other, Vec3 point, Vec3 normal) {
        // The key is ordered, so two bodies in contact yield two touches, one for each side.
        // Scenery gets none of its own.
        const std::pair key(ColliderOf(own).InstanceId(), ColliderOf(other).InstanceId());
        if (own.isStaticObject() || std::ranges::count(m_touches, key, &Touch::key)) return;
        m_touches.push_back({key, ColliderOf(own), ColliderOf(other), point, normal});
        if (!std::ranges::count(m_earlierTouches, key, &Touch::key)) m_newTouches.push_back(m_touches.back());
    };
    for (int i = 0; i < m_world->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *m_world->dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold for objects that are merely close.
        if (manifold.getNumContacts() == 0) continue;
        const btManifoldPoint& contact = manifold.getContactPoint(0);
        const Vec3 point = FromBullet(contact.getPositionWorldOnB());
        // Bullet's normal points from the second body to the first. Negating it for the second
        // keeps each normal pointing from the other collider towards the own one.
        note(*manifold.getBody0(), *manifold.getBody1(), point, FromBullet(contact.m_normalWorldOnB));
        note(*manifold.getBody1(), *manifold.getBody0(), point, -FromBullet(contact.m_normalWorldOnB));
    }
}

void BodySimulation::DeliverCollisions() {
    for (const Touch& touch : m_newTouches) {
        // Touches wait here from Advance until delivery, and either collider may be gone by then.
        // The other one is checked again for each component, since a handler may destroy it.
        if (!touch.own || !touch.own->IsActiveAndEnabled()) continue;
        touch.own->Owner().ForEachComponent([&](Component& component) {
            if (touch.other) component.OnCollisionEnter({*touch.other, touch.point, touch.normal});
        });
    }
    m_newTouches.clear();
}

}
