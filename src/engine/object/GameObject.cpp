/*
 * Builds and changes the tree of game objects and works out their poses. New objects and copies
 * are prepared outside any scene and then enter one through Lifecycle. Changes to the tree pass
 * through Relink(), which keeps parent, scene and sibling lists in agreement and marks the pose
 * stale. World poses are cached and refreshed on reading. Walks over components go by instance id,
 * so callbacks may add or destroy components.
 */
#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/object/Layer.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/SceneSet.h"

namespace Engine {

namespace {

GameObject& EnterScene(GameObject& object, GameObject* parent) {
    // A template has no scene, so going on would dereference null below.
    if (parent && (parent->IsTemplate() || !parent->IsAlive()))
        throw std::invalid_argument("A new object's parent must be in a scene: " + parent->ToString());
    GameObject* const tree[] = {&object};
    Lifecycle::Get().Enter(tree, parent ? *parent->GetScene() : SceneSet::Get().Active(), parent);
    return object;
}

GameObject& CopyAsClone(const GameObject& original) {
    GameObject& copy = Lifecycle::Get().Copy(original);
    // Named before the copy enters a scene, so its creation steps already see the final name.
    copy.SetName(original.GetName() + "(Clone)");
    return copy;
}

}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    return EnterScene(Lifecycle::Get().NewObject(std::move(name)), parent);
}

GameObject::~GameObject() {
    if (m_isHeldPlainly) ++s_destroyedMarked;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) throw std::out_of_range(fmt::format("There is no layer {}", layer));
    // The new layer is stored before the components hear of it, so a handler reads the new value.
    if (std::exchange(m_layer, layer) == layer) return;
    ForEachComponent([](Component& component) {
        if (component.m_created) component.OnLayerChanged();
    });
}

std::string GameObject::ToString() const {
    return m_parent ? m_parent->ToString() + '/' + m_name : m_name;
}

void GameObject::SetActive(bool active) {
    if (std::exchange(m_activeSelf, active) != active) Lifecycle::Get().RefreshActivity(*this);
}

void GameObject::KeepAcrossScenes() {
    if (m_parent || IsTemplate())
        Log::Error(this, "Only the root of a scene can be kept across scenes");
    else if (IsAlive() && m_scene != &SceneSet::Get().Kept())
        Relink(nullptr, &SceneSet::Get().Kept());
}

GameObject& GameObject::Root() {
    return m_parent ? m_parent->Root() : *this;
}

void GameObject::SetParent(GameObject* parent, Keep keep) {
    if (parent == m_parent || !IsAlive()) return;
    // IsDescendantOf() is true for the object itself too, so this refuses both itself and its
    // descendants as parent, which would close a loop.
    if (IsTemplate() || (parent && (parent->IsTemplate() || !parent->IsAlive() || parent->IsDescendantOf(*this)))) {
        Log::Error(this, "Cannot become a child of {}", parent ? parent->ToString() : "the scene");
        return;
    }

    // Must be read before Relink(), since afterwards the pose would be worked out from the new
    // parent.
    const Pose world = WorldPose();
    Relink(parent, parent ? parent->m_scene : m_scene);
    if (keep == Keep::WorldPose) {
        SetPositionAndRotation(world.position, world.rotation);
        const Pose scaling{{}, {}, parent ? parent->WorldScale() : Vec3(1.0f)};
        // Position and rotation are left at their defaults, so this only takes out the parent's
        // scale: a world scale of 3 under a parent of scale 2 becomes a local 1.5.
        SetLocalScale(scaling.InverseTransformPoint(world.scale));
    }
    // Activity is settled first, so that OnParentChanged finds the object in its new state.
    Lifecycle::Get().RefreshActivity(*this);
    NotifyParentChanged();
}

std::vector<GameObject*>* GameObject::Siblings() const {
    // Null for a parentless object outside any scene, which stands in no list.
    return m_parent ? &m_parent->m_children : m_scene ? &m_scene->m_roots : nullptr;
}

void GameObject::Relink(GameObject* parent, Scene* scene) {
    // Siblings() depends on the parent and scene, so the object must leave the old list before
    // either changes, and join the new one after both have.
    if (auto* siblings = Siblings()) std::erase(*siblings, this);
    m_parent = parent;
    SetScene(scene);
    if (auto* siblings = Siblings()) siblings->push_back(this);
    MarkPoseChanged();
}

void GameObject::SetScene(Scene* scene) {
    // Stopping here relies on a whole subtree sharing one scene: if this object is already there,
    // so are its descendants.
    if (std::exchange(m_scene, scene) == scene) return;
    for (GameObject* child : m_children) child->SetScene(scene);
}

void GameObject::NotifyParentChanged() {
    ForEachComponent([](Component& component) {
        if (component.m_created) component.OnParentChanged();
    });
    // Walks by index because a handler may add children, which would invalidate iterators.
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->NotifyParentChanged();
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsDescendantOf(ancestor));
}

int GameObject::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings || !IsAlive()) return;
    std::erase(*siblings, this);
    // The object is already out, so the size counts the others: among four siblings, the largest
    // int is clamped to 3, which is the end.
    siblings->insert(siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size())), this);
}

GameObject* GameObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (GameObject* child : m_children) {
        if (child->m_name != path.substr(0, slash)) continue;
        // For "Root/Hips" the child must be "Root" and the search goes on in it for "Hips". If
        // that fails, the next child named "Root" is tried.
        if (GameObject* match = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return match;
    }
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name) {
    if (m_name == name) return this;
    for (GameObject* child : m_children)
        if (GameObject* match = child->FindDescendant(name)) return match;
    return nullptr;
}

void GameObject::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quat rotation) {
    // Normalized so that rounding in the product does not build up over repeated turns.
    SetLocalRotation(glm::normalize(m_parent ? Inverse(m_parent->Rotation()) * rotation : rotation));
}

void GameObject::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void GameObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    // A zero direction has no rotation to offer, so the present one stays.
    if (direction != Vec3()) SetRotation(LookRotation(direction, up));
}

void GameObject::MarkSubtreeStale() {
    m_worldIsStale = true;
    // A child that is already stale stops the walk there, as everything below it is stale too.
    // Watchers therefore hear of the first change after a read, not of each one.
    for (GameObject* child : m_children) child->MarkPoseChanged();
    if (!m_poseIsWatched) return;
    for (std::size_t i = 0; i < m_poseWatchers.size(); ++i) m_poseWatchers[i]->OnPoseChanged();
}

void GameObject::UpdateWorldPose() const {
    // Reading the parent's world pose refreshes stale ancestors first. An object thus never
    // becomes fresh below a stale one, which MarkPoseChanged() relies on.
    m_world = m_parent ? m_parent->WorldPose() * m_local : m_local;
    m_worldIsStale = false;
}

Component* GameObject::FindInChildren(bool (*matches)(const Component&)) const {
    Component* match = FindInChildren(matches, Inactive::Skip);
    // The second pass includes switched-off children, so a match inside one is returned only when
    // no other exists.
    return match ? match : FindInChildren(matches, Inactive::Include);
}

Component* GameObject::FindInChildren(bool (*matches)(const Component&), Inactive inactive) const {
    for (const auto& component : m_components)
        if (matches(*component)) return component.get();
    for (const GameObject* child : m_children) {
        if (!child->m_activeSelf && inactive == Inactive::Skip) continue;
        if (Component* match = child->FindInChildren(matches, inactive)) return match;
    }
    return nullptr;
}

Component* GameObject::NextComponent(const Component* previous) const {
    // Components stand in order of construction, so this finds the place even when `previous` has been removed.
    const int after = previous ? previous->InstanceId() : 0;
    for (const auto& component : m_components)
        if (component->InstanceId() > after && component->IsAlive()) return component.get();
    return nullptr;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->m_owner = this;
    // The newcomer may override OnMoverHit, so the object must be asked again.
    m_moverHitsUnheard = false;
    return *m_components.emplace_back(std::move(component));
}

void GameObject::Awaken(Component& component) {
    Lifecycle::Get().Refresh(component);
}

void GameObject::SendMessage(Name message, const Value& argument, Receiver receiver) {
    bool received = false;
    // Receive() stands on the right of |=, so it runs for every component even after one has taken
    // the message.
    ForEachComponent([&](Component& component) { received |= component.Receive(message, argument); });
    if (!received && receiver == Receiver::Required) Log::Error(this, "The message \"{}\" has no receiver", message);
}

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    return EnterScene(CopyAsClone(original), parent);
}

GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent) {
    GameObject& copy = CopyAsClone(original);
    // The copy has no parent yet, so SetPosition() would take the world position as local.
    // Converting here lets the creation steps run at the final place; the local scale stays as
    // copied.
    copy.SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy.SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
    return EnterScene(copy, parent);
}

}
