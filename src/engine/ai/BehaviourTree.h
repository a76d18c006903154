#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/Assets.h"

namespace Engine {

class AIRig;

enum class NodeResult { Success, Running, Failure };

namespace Detail {

/// Memory for behaviour nodes and their lists of children. Pieces are handed out one after the other from shared
/// blocks, so that the nodes of a tree, copied in the order in which a tick walks them, lie together; a block goes back
/// once all its pieces have.
///
/// A node that would cross into another cache line starts on a new one, since a tick reads most of each node that it
/// visits, the front first. A list, of pointers, follows right on, as its node's last field points to it, so that its
/// first entries share the node's cache line.
enum class Piece { Node, List };
void* AllocateNodeMemory(std::size_t bytes, Piece piece);
void FreeNodeMemory(void* memory, std::size_t bytes);

template <class T>
struct NodeAllocator {
    using value_type = T;

    NodeAllocator() = default;
    template <class U>
    NodeAllocator(const NodeAllocator<U>&) {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= alignof(void*));
        return static_cast<T*>(AllocateNodeMemory(count * sizeof(T), Piece::List));
    }
    void deallocate(T* memory, std::size_t count) { FreeNodeMemory(memory, count * sizeof(T)); }
    template <class U>
    bool operator==(const NodeAllocator<U>&) const {
        return true;
    }
};

}

/// A node of a behaviour tree. Every agent has its own copy of each node, so a node may keep state.
class BehaviourNode : public Object {
public:
    static void* operator new(std::size_t bytes) { return Detail::AllocateNodeMemory(bytes, Detail::Piece::Node); }
    static void operator delete(void* memory, std::size_t bytes) { Detail::FreeNodeMemory(memory, bytes); }

    /// Starts the node unless it is running, executes it, and stops it when it has finished.
    NodeResult Run(AIRig& agent);
    /// Stops it if it is running.
    void Abort(AIRig& agent);
    bool IsRunning() const { return m_isRunning; }

    /// False when it would fail at once, which spares a Priority from interrupting anything for it.
    virtual bool IsEligible(const AIRig& /*agent*/) const { return true; }

protected:
    virtual void OnStart(AIRig& /*agent*/) {}
    /// In the tick of the start, and in each later one while it answers Running.
    virtual NodeResult OnExecute(AIRig& agent) = 0;
    /// After finishing and after an abort.
    virtual void OnStop(AIRig& /*agent*/) {}

    static NodeResult ResultOf(bool hasSucceeded) { return hasSucceeded ? NodeResult::Success : NodeResult::Failure; }
    static NodeResult RunningUntil(bool isDone) { return isDone ? NodeResult::Success : NodeResult::Running; }

private:
    bool m_isRunning = false;
};

/// A node with children, which are the unnamed entries of its table. Stopping it stops those that run.
class DecisionNode : public BehaviourNode {
public:
    static void Describe(Type<DecisionNode>& type) { type.Items(&DecisionNode::m_children); }

protected:
    void OnStart(AIRig&) override { m_current = 0; }
    void OnStop(AIRig& agent) override;

    /// Runs the children in turn, resuming the one that ran last, until one runs on or answers `decisive`.
    /// None when they have all finished otherwise.
    std::optional<NodeResult> RunInTurn(AIRig& agent, std::optional<NodeResult> decisive);
    /// Succeeds when they all do, one after the other.
    NodeResult RunAsSequence(AIRig& agent) {
        return RunInTurn(agent, NodeResult::Failure).value_or(NodeResult::Success);
    }

    /// Declared first, so that it takes the room after the base's flag: the fields that a tick reads share one cache
    /// line. It counts to 65535, so a tree refuses a node with more children; see BehaviourTree::OnLoaded.
    std::uint16_t m_current = 0;
    std::vector<std::unique_ptr<BehaviourNode>, Detail::NodeAllocator<std::unique_ptr<BehaviourNode>>> m_children;

private:
    friend class BehaviourTree;
};

/// The pattern from which each agent copies its nodes. A root that finishes starts again in the next tick.
class BehaviourTree final : public Asset {
public:
    static void Describe(Type<BehaviourTree>& type) { type.Field("root", &BehaviourTree::m_root); }

    std::unique_ptr<BehaviourNode> CopyRoot() const { return m_root ? Clone(*m_root) : nullptr; }

private:
    void OnLoaded() override;

    std::unique_ptr<BehaviourNode> m_root;
};

}
