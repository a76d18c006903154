/*
 * Passes a body's commands to the simulation, which holds its velocity, and fixes a joint's rest
 * pose. Enabling releases a body into the simulation, disabling withdraws it, and SetKinematic
 * uses the same two paths.
 */
#include "engine/physics/RigidBody.h"

#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Field("mass", &RigidBody::m_mass);
    type.Field("kinematic", &RigidBody::m_kinematic);
    type.Field("linearDamping", &RigidBody::m_linearDamping);
    type.Field("angularDamping", &RigidBody::m_angularDamping);
}

void RigidBody::SetKinematic(bool kinematic) {
    // The flag is stored before anything else, because OnEnable reads it. On an inactive body that
    // is all that happens, and the next OnEnable acts on it.
    if (std::exchange(m_kinematic, kinematic) == kinematic || !IsActiveAndEnabled()) return;
    kinematic ? OnDisable() : OnEnable();
}

Vec3 RigidBody::Velocity() const {
    return PhysicsWorld::Get().bodies.Velocity(*this);
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // An impulse is mass times change of velocity: 2 kg going from 1 to 4 m/s takes 6.
    AddImpulse((velocity - Velocity()) * m_mass);
}

void RigidBody::AddImpulse(Vec3 impulse) {
    PhysicsWorld::Get().bodies.AddImpulse(*this, impulse, std::nullopt);
}

void RigidBody::AddImpulseAt(Vec3 impulse, Vec3 worldPoint) {
    PhysicsWorld::Get().bodies.AddImpulse(*this, impulse, worldPoint);
}

void RigidBody::OnEnable() {
    if (!m_kinematic) PhysicsWorld::Get().bodies.Release(*this);
}

void RigidBody::OnDisable() {
    PhysicsWorld::Get().bodies.Withdraw(*this);
}

void Joint::Describe(Type<Joint>& type) {
    type.Field("connectedBody", &Joint::m_connectedBody);
    type.Field("axis", &Joint::m_axis);
    type.Field("swingLimit", &Joint::m_swingLimit);
    type.Field("twistLimit", &Joint::m_twistLimit);
}

void Joint::OnCreate() {
    // The search begins at the parent, so the joint does not find the body on its own object.
    if (!m_connectedBody && Owner().Parent()) m_connectedBody = Owner().Parent()->GetComponentInParent<RigidBody>();
    // The connected rotation times this one gives back the joint's own rotation at creation, from
    // which the limits are measured.
    if (m_connectedBody) m_restRotation = Inverse(m_connectedBody->Owner().Rotation()) * Owner().Rotation();
}

}
