#pragma once

#include "engine/math/Math.h"
#include "engine/object/Component.h"

namespace Engine {

class Collider;

/// The argument of OnCollisionEnter, which a simulated body's object gets when it begins to touch a collider.
struct Collision {
    Collider& collider;
    Vec3 point;
    Vec3 normal;  ///< Away from the other collider.
};

/// Hands its object to the simulation, with the shape of the box, sphere or capsule collider beside it.
///
/// It is simulated while it is not kinematic and both it and that collider are enabled. It then starts at the pose that
/// the object has, and writes the object's pose from there on. Triggers need no body.
class RigidBody final : public Component {
public:
    static void Describe(Type<RigidBody>& type);

    /// A kinematic body follows its object and costs nothing.
    bool IsKinematic() const { return m_kinematic; }
    void SetKinematic(bool kinematic);

    // These do nothing, or give zero, while the body is not simulated. They work in the call that releases it.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// In newton seconds.
    void AddImpulse(Vec3 impulse);
    void AddImpulseAt(Vec3 impulse, Vec3 worldPoint);

private:
    friend class BodySimulation;

    void OnEnable() override;
    void OnDisable() override;

    float m_mass = 1.0f;
    bool m_kinematic = false;
    float m_linearDamping = 0.05f;
    float m_angularDamping = 0.85f;
};

/// Ties the body on its object to another one at this object's origin, as a limb is tied to the one above it.
///
/// The limits are degrees either way from the pose that both objects have when the joint is created.
/// It holds while both bodies are simulated.
class Joint final : public Component {
public:
    static void Describe(Type<Joint>& type);

private:
    friend class BodySimulation;

    void OnCreate() override;

    /// The nearest body among the ancestors when left out.
    Ref<RigidBody> m_connectedBody;
    /// Along the limb, in the object's frame.
    Vec3 m_axis = UP;
    float m_swingLimit = 45.0f;
    float m_twistLimit = 20.0f;

    /// This object's rotation in the connected object's frame, at rest.
    Quat m_restRotation;
};

}
