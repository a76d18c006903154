/*
 * Owns the game objects and drives their components' callbacks. A change of activity first spreads
 * down a tree and collects the components it touches; Refresh then compares each one's flags with
 * what they should be and calls what is due. Enabling puts a component on the step lists and the
 * start queue, which Run and RunPendingStarts walk. Destruction switches components off, runs
 * their destroy step, invalidates the objects and moves them to a graveyard that FlushDestruction
 * empties, so raw pointers in a collected list stay readable until then.
 */
#include "engine/object/Lifecycle.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/content/AssetLibrary.h"
#include "engine/object/Clock.h"

namespace Engine {

GameObject& Lifecycle::NewObject(std::string name) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject& result = *object;
    m_objects.emplace(&result, std::move(object));
    return result;
}

GameObject& Lifecycle::Copy(const GameObject& original) {
    // The whole shape first, so that a field can refer to any part of the copy.
    Remap remap;
    GameObject& copy = CopyShape(original, remap);
    CopyFields(original, remap);
    return copy;
}

GameObject& Lifecycle::CopyShape(const GameObject& original, Remap& remap) {
    GameObject& copy = NewObject(original.m_name);
    copy.m_local = original.m_local;
    copy.m_tag = original.m_tag;
    copy.m_layer = original.m_layer;
    copy.m_static = original.m_static;
    copy.m_activeSelf = original.m_activeSelf;
    remap[&original] = &copy;

    for (const auto& component : original.m_components) {
        std::unique_ptr<Component> blank(static_cast<Component*>(component->GetType().create().release()));
        remap[component.get()] = &copy.Attach(std::move(blank));
    }
    for (const GameObject* child : original.m_children) CopyShape(*child, remap).Relink(&copy, nullptr);
    return copy;
}

void Lifecycle::CopyFields(const GameObject& original, const Remap& remap) {
    for (const auto& component : original.m_components) {
        const Object* from = component.get();
        // CopyShape has entered each component of this tree in the map, so at finds it; with the
        // two passes swapped it would throw.
        from->GetType().CopyFields(from, remap.at(from), remap);
    }
    for (const GameObject* child : original.m_children) CopyFields(*child, remap);
}

void Lifecycle::Enter(std::span<GameObject* const> trees, Scene& scene, GameObject* parent) {
    std::vector<Component*> affected;
    for (GameObject* tree : trees) {
        tree->Relink(parent, &scene);
        // This only collects. Callbacks wait until all the trees are linked, so OnCreate in the
        // first tree can already find the others in the scene.
        SpreadActivity(*tree, affected);
    }
    RefreshInCreationOrder(affected);
}

void Lifecycle::RefreshActivity(GameObject& object) {
    // What a refresh switches on or off may refresh others in turn, so each depth has its own list, kept for the next
    // time: a prompt shown and hidden as the hero walks by costs no allocation.
    if (m_activityDepth == m_activityLists.size()) m_activityLists.emplace_back();
    std::vector<Component*>& affected = m_activityLists[m_activityDepth];
    affected.clear();
    SpreadActivity(object, affected);
    ++m_activityDepth;
    try {
        RefreshInCreationOrder(affected);
    } catch (...) {
        --m_activityDepth;
        throw;
    }
    --m_activityDepth;
}

void Lifecycle::SpreadActivity(GameObject& object, std::vector<Component*>& affected) {
    const bool active = object.m_scene && object.m_activeSelf && !object.m_destroying &&
                        (!object.m_parent || object.m_parent->m_active);
    // Children depend on their parent's m_active, so an unchanged object ends the descent:
    // switching on a child under an inactive parent leaves it inactive and touches nothing below.
    if (active == object.m_active) return;

    object.m_active = active;
    for (const auto& component : object.m_components) {
        if (!active) ++component->m_routineEpoch;
        affected.push_back(component.get());
    }
    for (GameObject* child : object.m_children) SpreadActivity(*child, affected);
}

void Lifecycle::RefreshInCreationOrder(std::vector<Component*>& components) {
    const auto order = [](const Component* component) { return component->GetType().creationOrder; };
    // The stable sort keeps components of equal order as the tree walk found them, a parent's
    // before its children's. Orders 0, 10, 0 become 0, 0, 10, with the two zeros in their old
    // sequence.
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
    for (Component* component : components) Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
    // Asked twice, because OnCreate may deactivate the object or destroy the component, and then
    // OnEnable must not follow.
    const auto mayRun = [&] { return component.m_owner->m_active && !component.m_destroying; };
    if (mayRun() && !component.m_created) {
        component.m_created = true;
        Guarded(&component, [&] { component.OnCreate(); });
    }

    const bool live = mayRun() && component.m_enabled;
    if (live && !component.m_live)
        Enable(component);
    else if (!live && component.m_live)
        Disable(component);
}

void Lifecycle::Enable(Component& component) {
    component.m_live = true;
    // A component switched off and on again before its start is queued twice; RunPendingStarts
    // passes over the second entry because m_started is set by then.
    if (!component.m_started) m_pendingStarts.push_back(component);
    // A set bit keeps the component off that list: m_idleSteps of 2, binary 010, leaves out Update
    // alone. Listing comes before OnEnable, so a component that disables itself there is taken off
    // again.
    for (const Step step : {FixedUpdate, Update, LateUpdate})
        if (!(component.m_idleSteps >> step & 1)) Enlist(component, step);
    Guarded(&component, [&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component) {
    component.m_live = false;
    for (const Step step : {FixedUpdate, Update, LateUpdate}) Delist(component, step);
    Guarded(&component, [&] { component.OnDisable(); });
}

void Lifecycle::Enlist(Component& component, Step step) {
    std::vector<Component*>& components = m_stepLists[step][component.GetType().updateOrder].components;
    component.m_listIndex[step] = static_cast<int>(components.size());
    components.push_back(&component);
}

void Lifecycle::Delist(Component& component, Step step) {
    const int index = std::exchange(component.m_listIndex[step], -1);
    if (index < 0) return;
    StepList& list = m_stepLists[step][component.GetType().updateOrder];
    list.components[index] = nullptr;
    list.hasGaps = true;
}

void Lifecycle::MarkIdle(Component& component, Step step) {
    component.m_idleSteps |= 1 << step;
    Delist(component, step);
}

int Lifecycle::ListedCount(Step step) const {
    int count = 0;
    for (const auto& [order, list] : m_stepLists[step])
        count += static_cast<int>(std::ranges::count_if(list.components, [](const Component* c) { return c; }));
    return count;
}

void Lifecycle::CloseGaps(StepList& list, Step step) {
    if (!std::exchange(list.hasGaps, false)) return;
    std::erase(list.components, nullptr);
    // With A, a gap and C, the erase moves C from 2 to 1. Its m_listIndex must follow, or a later
    // Delist would empty the wrong slot.
    for (std::size_t i = 0; i < list.components.size(); ++i)
        list.components[i]->m_listIndex[step] = static_cast<int>(i);
}

void Lifecycle::RunPendingStarts() {
    // A nested call returns at once, as it would otherwise clear the queue under the outer loop.
    if (m_pendingStarts.empty() || m_runningStarts) return;
    m_runningStarts = true;
    // Walked by index, as OnStart may enable components that join the end of the queue; they start
    // in this same pass.
    for (std::size_t i = 0; i < m_pendingStarts.size(); ++i) {
        Component* component = m_pendingStarts[i];
        // One that is no longer live loses its place here, and Enable queues it again because it
        // has not started.
        if (!component || !component->m_live || component->m_started) continue;
        component->m_started = true;
        Guarded(component, [&] { component->OnStart(); });
    }
    m_pendingStarts.clear();
    m_runningStarts = false;
}

void Lifecycle::Run(Step step) {
    // A switch, not a table of member pointers: under the sanitizers g++ 12 made such a table call the base's steps.
    const auto take = [step](Component& component) {
        switch (step) {
        case FixedUpdate: return component.OnFixedUpdate();
        case Update: return component.OnUpdate();
        case LateUpdate: return component.OnLateUpdate();
        }
    };
    for (auto& [order, list] : m_stepLists[step]) {
        CloseGaps(list, step);
        // What is enabled during the walk waits for the next one, so nothing steps twice.
        for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
            Component* component = list.components[i];
            // A component that has not started is passed over, so OnStart comes before its first
            // step.
            if (component && component->m_started) Guarded(component, [&] { take(*component); });
        }
    }
}

void Lifecycle::DestroyLater(Object& object, float delay) {
    m_doomed.push_back({object, Clock::Get().now + delay});
}

void Lifecycle::DestroyNow(Object& object) {
    if (!object.IsAlive()) return;
    auto* component = dynamic_cast<Component*>(&object);
    GameObject* tree = component ? component->m_owner : dynamic_cast<GameObject*>(&object);

    if (auto* asset = dynamic_cast<Asset*>(&object))
        AssetLibrary::Get().DestroyNow(*asset);
    else if (!tree || tree->IsTemplate())
        Log::Error(&object, "Only objects in a scene, their components and assets can be destroyed");
    else if (component)
        DestroyComponent(*component);
    else
        DestroyTree(*tree);
}

void Lifecycle::FlushDestruction() {
    for (std::size_t i = 0; i < m_doomed.size(); ++i) {
        // A copy, since DestroyNow may run callbacks that add to m_doomed and move its storage.
        // What they add is looked at in this pass too.
        const Doomed doomed = m_doomed[i];
        if (doomed.object && Clock::HasReached(Clock::Get().now, doomed.time)) DestroyNow(*doomed.object);
    }
    std::erase_if(m_doomed, [](const Doomed& doomed) { return !doomed.object; });

    // One at a time, as a destructor may destroy more.
    while (!m_graveyard.empty()) {
        // The object leaves the vector first and dies at the end of the block, so a destructor
        // that buries something finds the graveyard in order.
        const std::unique_ptr<Object> last = std::move(m_graveyard.back());
        m_graveyard.pop_back();
    }
}

void Lifecycle::FreeEverything() {
    while (!m_objects.empty()) BuryTree(m_objects.begin()->second->Root());
    FlushDestruction();
}

void Lifecycle::DestroyTree(GameObject& root) {
    if (std::exchange(root.m_destroying, true)) return;
    // With m_destroying set the tree counts as inactive, so its live components get OnDisable
    // before the first OnDestroy.
    RefreshActivity(root);

    // A destroy step may still rescue a child by giving it another parent.
    for (Component* component : root.GetComponentsInChildren<Component>(Inactive::Include))
        if (component->m_owner->IsDescendantOf(root)) RunDestroyStep(*component);

    // Or it may have destroyed an ancestor, and this tree with it.
    if (!root.IsAlive()) return;
    if (std::vector<GameObject*>* siblings = root.Siblings()) std::erase(*siblings, &root);
    BuryTree(root);
}

void Lifecycle::DestroyComponent(Component& component) {
    if (component.m_destroying) return;
    RunDestroyStep(component);
    // OnDestroy may have destroyed the owner, and BuryTree has then dealt with this component
    // already.
    if (!component.IsAlive()) return;

    if (component.m_watchesPose) std::erase(component.m_owner->m_poseWatchers, &component);
    auto& components = component.m_owner->m_components;
    const auto owned = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    component.Invalidate();
    Bury(std::move(*owned));
    components.erase(owned);
}

void Lifecycle::RunDestroyStep(Component& component) {
    if (std::exchange(component.m_destroying, true)) return;
    // As m_destroying is set by now, this can switch the component off but not create it: a live
    // one gets OnDisable before OnDestroy, and one that was never created gets neither.
    Refresh(component);
    if (component.m_created) Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::BuryTree(GameObject& object) {
    for (GameObject* child : std::exchange(object.m_children, {})) BuryTree(*child);
    for (const auto& component : object.m_components) component->Invalidate();
    object.Invalidate();
    object.m_destroying = true;
    if (object.m_isHeldPlainly) ++GameObject::s_destroyedMarked;
    // The object must still be in m_objects, as an empty node has no mapped value. Extracting
    // hands over ownership, where erasing would free the object at once.
    Bury(std::move(m_objects.extract(&object).mapped()));
}

void Destroy(Object* object, float delay) {
    if (object && Lifecycle::IsInstalled()) Lifecycle::Get().DestroyLater(*object, delay);
}

void DestroyNow(Object* object) {
    if (object && Lifecycle::IsInstalled()) Lifecycle::Get().DestroyNow(*object);
}

}
