#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/object/Component.h"
#include "engine/object/TypeInfo.h"

namespace Engine {

class Scene;

enum class Keep { WorldPose, LocalPose };
enum class Inactive { Skip, Include };
enum class Receiver { Optional, Required };

/// A named node of a scene, with a pose, children and components. Its scene owns it; see Destroy().
/// A template is a GameObject in no scene: it can be inspected and instantiated, but takes no steps.
class alignas(64) GameObject final : public Object {
public:
    /// A new, active, empty object: under the parent, or else a root of the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    Name Tag() const { return m_tag; }
    void SetTag(Name tag) { m_tag = tag; }
    bool HasTag(Name tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    /// Authored: a promise that the object does not move but with its scene's root, so that it may be batched.
    /// Children inherit it.
    bool IsStatic() const { return m_static; }
    /// The path from the root.
    std::string ToString() const override;

    /// The object's own switch.
    bool IsActiveSelf() const { return m_activeSelf; }
    /// Whether it is in a scene, and it and all its ancestors are switched on.
    bool IsActive() const { return m_active; }
    /// Runs the creation, enable or disable steps before returning.
    void SetActive(bool active);

    // Hierarchy

    /// For a service that keeps plain pointers to objects in place of Refs, as an animator to its bones: it marks them
    /// with this, and checks them again whenever DestroyedMarkedCount has moved on.
    void MarkAsHeldPlainly() { m_isHeldPlainly = true; }
    /// How many objects so marked have been destroyed.
    static std::uint64_t DestroyedMarkedCount() { return s_destroyedMarked; }

    /// None for a template.
    Scene* GetScene() const { return m_scene; }
    bool IsTemplate() const { return !m_scene; }
    /// Lets a root survive scene loads, with its children and routines.
    void KeepAcrossScenes();
    GameObject* Parent() const { return m_parent; }
    GameObject& Root();
    /// None makes it a root of its scene.
    void SetParent(GameObject* parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsDescendantOf(const GameObject& ancestor) const;
    /// Invalidated by adding, reparenting or immediately destroying a child.
    std::span<GameObject* const> Children() const { return m_children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// A direct child by name, or a descendant by a path such as "Root/Hips"; inactive ones too.
    GameObject* Find(std::string_view path) const;
    /// The object itself or its first descendant of that name, at any depth.
    GameObject* FindDescendant(std::string_view name);

    // Pose. The world pose is worked out when it is read.

    const Pose& LocalPose() const { return m_local; }
    Vec3 LocalPosition() const { return m_local.position; }
    Quat LocalRotation() const { return m_local.rotation; }
    Vec3 LocalScale() const { return m_local.scale; }
    void SetLocalPose(const Pose& pose) {
        m_local = pose;
        MarkPoseChanged();
    }
    void SetLocalPosition(Vec3 position) {
        m_local.position = position;
        MarkPoseChanged();
    }
    void SetLocalRotation(Quat rotation) {
        m_local.rotation = rotation;
        MarkPoseChanged();
    }
    void SetLocalScale(Vec3 scale) {
        m_local.scale = scale;
        MarkPoseChanged();
    }

    const Pose& WorldPose() const {
        if (m_worldIsStale) UpdateWorldPose();
        return m_world;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 WorldScale() const { return WorldPose().scale; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    void LookAt(Vec3 point, Vec3 up = UP);

    /// Points include scale; directions do not.
    Vec3 TransformPoint(Vec3 point) const { return WorldPose().TransformPoint(point); }
    Vec3 InverseTransformPoint(Vec3 point) const { return WorldPose().InverseTransformPoint(point); }
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    // Components. T may be a base class or an interface.

    /// Runs the creation and enable steps before returning if the object is active.
    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    /// `prepare` stands in for authored values: it runs before the creation step.
    template <class T, class Prepare>
    T& AddComponent(Prepare prepare) {
        TypeOf<T>();
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        prepare(component);
        Awaken(component);
        return component;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    /// Tries the object, then its descendants in order, preferring a match that is not switched off below it.
    template <class T>
    T* GetComponentInChildren() const {
        return dynamic_cast<T*>(FindInChildren(&Is<T>));
    }
    /// Tries the object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->m_parent)
            if (T* match = object->GetComponent<T>()) return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        for (const auto& component : m_components)
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        return matches;
    }
    /// The object's own, then those of its descendants; `inactive` decides on descendants that are switched off.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        CollectInChildren(matches, inactive);
        return matches;
    }

    /// Calls every component in order, each guarded. The callback may add and destroy components.
    template <class Callback>
    void ForEachComponent(Callback&& callback) const {
        for (Component* component = NextComponent(nullptr); component; component = NextComponent(component))
            Guarded(component, [&] { callback(*component); });
    }

    /// ForEachComponent for calling OnMoverHit: it passes over the components that have shown that they leave it alone,
    /// and over the whole object while none of its components takes it.
    template <class Callback>
    void ForEachMoverHitListener(Callback&& callback) {
        if (m_moverHitsUnheard) return;
        bool isHeard = false;
        ForEachComponent([&](Component& component) {
            if (!component.m_ignoresMoverHits) callback(component);
            isHeard |= !component.m_ignoresMoverHits;
        });
        m_moverHitsUnheard = !isHeard;
    }
    /// Whether, when ForEachMoverHitListener last ran, none of its components took OnMoverHit, nor has one come since.
    bool IsDeafToMoverHits() const { return m_moverHitsUnheard; }

    /// Calls every handler of the message on this one object, in component order, before returning.
    /// Inactive objects and disabled components get it too.
    void SendMessage(Name message, const Value& argument = {}, Receiver receiver = Receiver::Optional);

private:
    friend class Component;
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class StagedSceneBuild;

    explicit GameObject(std::string name) : m_name(std::move(name)) {}

    template <class T>
    static bool Is(const Component& component) {
        return dynamic_cast<const T*>(&component);
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& matches, Inactive inactive) const {
        for (const auto& component : m_components)
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        for (const GameObject* child : m_children)
            if (child->m_activeSelf || inactive == Inactive::Include) child->CollectInChildren(matches, inactive);
    }
    Component* FindInChildren(bool (*matches)(const Component&)) const;
    Component* FindInChildren(bool (*matches)(const Component&), Inactive inactive) const;
    Component* NextComponent(const Component* previous) const;

    Component& Attach(std::unique_ptr<Component> component);
    void Awaken(Component& component);
    std::vector<GameObject*>* Siblings() const;
    /// Moves the object in the tree and nothing else: no steps run, and the local pose stays.
    void Relink(GameObject* parent, Scene* scene);
    void SetScene(Scene* scene);
    void NotifyParentChanged();

    void MarkPoseChanged() {
        if (!m_worldIsStale) MarkSubtreeStale();
    }
    void MarkSubtreeStale();
    void UpdateWorldPose() const;

    // An animator writes the local poses of many bones in every frame, and marks them and all below them stale. All
    // that this touches lies in the object's second cache line, from the flags to the start of the children: only their
    // vector's capacity spills over. The first line holds Object's fields and the name; the third the world pose and
    // the parent, which reading the world pose adds; the fourth the components.

    int m_layer = 0;
    std::string m_name;

    /// When set, it is set on all descendants too.
    alignas(64) mutable bool m_worldIsStale = true;
    bool m_poseIsWatched = false;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_static = false;
    bool m_destroying = false;
    /// Until another component comes: none of them overrides OnMoverHit.
    bool m_moverHitsUnheard = false;
    bool m_isHeldPlainly = false;
    Pose m_local;
    std::vector<GameObject*> m_children;

    mutable Pose m_world;
    GameObject* m_parent = nullptr;
    Scene* m_scene = nullptr;

    /// Those of its components that watch its pose, in order.
    std::vector<Component*> m_poseWatchers;
    std::vector<std::unique_ptr<Component>> m_components;
    Name m_tag = "Untagged";

    static inline std::uint64_t s_destroyedMarked = 0;
};

/// Copies a template or a live object, and runs the copy's creation steps before returning.
/// Authored fields are copied; references inside the original point inside the copy. The local pose is kept.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
/// The same at a world pose, which the creation steps already see.
GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent = nullptr);

template <class T>
T* Component::GetComponent() const {
    return m_owner->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren() const {
    return m_owner->GetComponentInChildren<T>();
}

template <class T>
T* Component::GetComponentInParent() const {
    return m_owner->GetComponentInParent<T>();
}

}
