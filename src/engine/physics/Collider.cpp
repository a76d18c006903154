/*
 * Keeps the proxy of a collider in step with its component, and turns size, scale and pose into a
 * CollisionShape. Setters, pose events and layer events only mark the proxy stale through Reshape;
 * the world's collider index asks MakeShape for the new shape when it next refreshes. Enabling
 * lists the proxy in that index and disabling takes it out. A change made while it is off needs no
 * mark, because Add marks the proxy stale anyway.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void Collider::Describe(Type<Collider>& type) {
    type.Field("trigger", &Collider::m_trigger);
    type.Field("center", &Collider::m_center);
    type.Field("forwardTo", &Collider::m_forwardTo);
    // Other components move and ask about the world in their own creation steps.
    type.CreationOrder(-1000);
}

Collider::Collider() : m_proxy(std::make_unique<ColliderProxy>(*this)) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (trigger == m_trigger) return;
    m_trigger = trigger;
    // Reshape is enough for the index, whose refresh sees that the kind differs and moves the
    // proxy to the other tree; the tracker has to be told here.
    if (m_proxy->isListed) PhysicsWorld::Get().triggers.Forget(*m_proxy);
    Reshape();
}

void Collider::SetCenter(Vec3 center) {
    m_center = center;
    Reshape();
}

Bounds Collider::WorldBounds() const {
    return MakeShape().WorldBounds();
}

Vec3 Collider::PositionAtContact() const {
    return m_proxy->positionAtContact;
}

void Collider::Reshape() {
    if (m_proxy->isListed) PhysicsWorld::Get().colliders.MarkStale(*m_proxy);
}

void Collider::OnCreate() {
    m_proxy->isSwitchedOff = !IsEnabled();
    WatchPose();
}

void Collider::OnEnable() {
    PhysicsWorld::Get().colliders.Add(*m_proxy);
    // A blade is armed in mid-swing, while an object that is activated has often not been placed yet.
    if (m_trigger && m_proxy->isSwitchedOff) {
        // This pose becomes the start of the trigger's next sweep. An empty sweepStart stands for
        // a teleport.
        const CollisionShape shape = MakeShape();
        m_proxy->sweepStart = Pose{shape.position, shape.rotation};
    }
}

void Collider::OnDisable() {
    // When only the object went inactive, the component's own switch is still on, so this stays
    // false and OnEnable sets no sweep start.
    m_proxy->isSwitchedOff = !IsEnabled();
    PhysicsWorld::Get().colliders.Remove(*m_proxy);
    if (m_trigger) PhysicsWorld::Get().triggers.Forget(*m_proxy);
}

void Collider::OnPoseChanged() {
    Reshape();
}

void Collider::OnParentChanged() {
    m_proxy->root = &Owner().Root();
}

void Collider::OnLayerChanged() {
    Reshape();
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::m_size);
}

void BoxCollider::SetSize(Vec3 size) {
    m_size = size;
    Reshape();
}

CollisionShape BoxCollider::MakeShape() const {
    const Pose& pose = Owner().WorldPose();
    // A mirrored object has a negative scale, but a half size must not be negative: size 2 at
    // scale -3 gives 3.
    return {CollisionShape::Box{glm::abs(m_size * pose.scale) / 2.0f}, pose.TransformPoint(Center()), pose.rotation};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::m_radius);
}

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    Reshape();
}

CollisionShape SphereCollider::MakeShape() const {
    const Pose& pose = Owner().WorldPose();
    const Vec3 scale = glm::abs(pose.scale);
    const CollisionShape::Capsule sphere{std::abs(m_radius) * std::max({scale.x, scale.y, scale.z}), 0.0f};
    return {sphere, pose.TransformPoint(Center()), pose.rotation};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::m_radius);
    type.Field("height", &CapsuleCollider::m_height);
    type.Field("axis", &CapsuleCollider::m_axis);
}

void CapsuleCollider::SetRadius(float radius) {
    m_radius = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    m_height = height;
    Reshape();
}

void CapsuleCollider::SetAxis(int axis) {
    m_axis = axis;
    Reshape();
}

CollisionShape CapsuleCollider::MakeShape() const {
    const Pose& pose = Owner().WorldPose();
    const int axis = Clamp(m_axis, 0, 2);
    // The shape's capsule lies along its own Y, so a quarter turn lays it along X or Z. The sign
    // of the turn makes no difference, as both ends are alike.
    const Quat rotation = axis == 1 ? pose.rotation : pose.rotation * AngleAxis(90.0f, axis == 0 ? FORWARD : RIGHT);
    return {CollisionShape::Capsule::Scaled(m_radius, m_height, pose.scale, axis), pose.TransformPoint(Center()),
            rotation};
}

}
