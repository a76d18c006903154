#pragma once

#include <array>
#include <deque>
#include <map>
#include <unordered_map>

#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"

namespace Engine {

/// Holds all game objects and takes their components through creation, enabling, the frame steps and destruction.
class Lifecycle : public Service<Lifecycle> {
public:
    enum Step { FixedUpdate, Update, LateUpdate };

    /// An inactive object in no scene.
    GameObject& NewObject(std::string name);
    /// A detached copy of the tree.
    GameObject& Copy(const GameObject& original);
    /// Puts detached trees into the scene, under the parent if there is one, and brings them to life together.
    void Enter(std::span<GameObject* const> trees, Scene& scene, GameObject* parent = nullptr);

    /// Brings the tree's activity in line with its switches, and runs the steps that follow from it.
    void RefreshActivity(GameObject& object);
    /// The same for one component.
    void Refresh(Component& component);

    void RunPendingStarts();
    void Run(Step step);
    /// Takes a component off a list for good.
    void MarkIdle(Component& component, Step step);
    /// How many components the step would call: those that override it, once they have been called.
    int ListedCount(Step step) const;

    void DestroyLater(Object& object, float delay);
    void DestroyNow(Object& object);
    /// Carries out the destruction that is due, and frees what has been destroyed.
    void FlushDestruction();
    /// For the end of the run: frees the templates too.
    void FreeEverything();
    /// Keeps a destroyed object's memory to the end of the frame.
    void Bury(std::unique_ptr<Object> object) { m_graveyard.push_back(std::move(object)); }
    /// Ends a tree that nothing links to any more, without any steps.
    void BuryTree(GameObject& object);

private:
    /// The components of one update order. A removed one leaves a gap, so that a walk in progress is not disturbed.
    struct StepList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };
    struct Doomed {
        Ref<Object> object;
        double time = 0.0;
    };

    GameObject& CopyShape(const GameObject& original, Remap& remap);
    void CopyFields(const GameObject& original, const Remap& remap);

    void SpreadActivity(GameObject& object, std::vector<Component*>& affected);
    void RefreshInCreationOrder(std::vector<Component*>& components);
    void Enable(Component& component);
    void Disable(Component& component);
    void Enlist(Component& component, Step step);
    void Delist(Component& component, Step step);
    void CloseGaps(StepList& list, Step step);

    void DestroyTree(GameObject& root);
    void DestroyComponent(Component& component);
    void RunDestroyStep(Component& component);

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> m_objects;
    std::array<std::map<int, StepList>, Component::STEP_LISTS> m_stepLists;
    std::vector<Ref<Component>> m_pendingStarts;
    bool m_runningStarts = false;
    /// The lists of RefreshActivity, one for each depth to which refreshes have nested; a deque keeps them in place.
    std::deque<std::vector<Component*>> m_activityLists;
    std::size_t m_activityDepth = 0;
    std::vector<Doomed> m_doomed;
    std::vector<std::unique_ptr<Object>> m_graveyard;
};

}
