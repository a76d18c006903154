#pragma once

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/object/Component.h"

namespace Engine {

struct ColliderProxy;
struct CollisionShape;

/// A shape that follows its object, for queries, movers, bodies and triggers to meet while it is active and enabled.
///
/// A trigger blocks nothing. It reports the solid colliders that it meets, never other triggers, to the components on
/// its own object. Between two frames it is swept, so that a fast shot or blade misses nothing; a jump of more than
/// 20 m, or a move while it is off, counts as a teleport. Switching it off forgets what it holds without an exit.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return m_trigger; }
    void SetTrigger(bool trigger);
    /// In the object's frame.
    Vec3 Center() const { return m_center; }
    void SetCenter(Vec3 center);
    /// Also while it is off.
    Bounds WorldBounds() const;

    /// Inside OnTriggerEnter: where this trigger's object was when it first touched the other collider.
    /// A fast shot may be metres beyond that by now.
    Vec3 PositionAtContact() const;

protected:
    /// To be called after any change to the form.
    void Reshape();

private:
    friend struct ColliderProxy;

    /// As it stands in the world now.
    virtual CollisionShape MakeShape() const = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    bool m_trigger = false;
    Vec3 m_center;
    /// An ancestor whose components hear of this trigger's contacts too.
    Ref<GameObject> m_forwardTo;
    std::unique_ptr<ColliderProxy> m_proxy;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    /// The full size, before the object's scale.
    Vec3 Size() const { return m_size; }
    void SetSize(Vec3 size);

private:
    CollisionShape MakeShape() const override;

    Vec3 m_size{1.0f};
};

/// Grows with the largest of the object's scales.
class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    CollisionShape MakeShape() const override;

    float m_radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    /// From tip to tip.
    float Height() const { return m_height; }
    void SetHeight(float height);
    /// The local axis that it lies along: 0 X, 1 Y, 2 Z.
    int Axis() const { return m_axis; }
    void SetAxis(int axis);

private:
    CollisionShape MakeShape() const override;

    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_axis = 1;
};

}
