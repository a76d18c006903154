#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Motion.h"
#include "engine/animation/StateBehaviour.h"

namespace Engine {

struct Condition {
    enum class Test { Equal, NotEqual, LessOrEqual, GreaterOrEqual, Less, Greater };

    Name parameter;
    /// The parameter's among the controller's names, once it has loaded.
    int slot = -1;
    Test test = Test::NotEqual;
    float value = 0.0f;

    bool HoldsFor(float actual) const;
};

struct Transition {
    int target = 0;
    std::vector<Condition> conditions;
    float blendSeconds = 0.15f;
    /// The window in which it can be taken, in the source's normalised time.
    float opens = 0.0f;
    float closes = INFINITE;
    /// The normalised time at which the target starts.
    float offset = 0.0f;
    /// The target is the source, or a machine around it.
    bool reenters = false;
};

/// A state, or a machine of further nodes.
struct StateNode {
    Name name;
    Name fullPath;
    Name tag;
    int parent = -1;
    /// The nodes inside this one are those after it and before this index. The first of them is the default.
    int end = 0;
    bool isMachine = false;

    Motion motion;
    float speed = 1.0f;
    Name speedParameter;
    /// Its slot, as for a condition; -1 without one.
    int speedSlot = -1;
    /// The originals, which each animator copies.
    std::vector<std::shared_ptr<const StateBehaviour>> behaviours;
    /// Where its behaviours start among those of all nodes, in the order of the nodes.
    int firstBehaviour = 0;
    /// It or a machine around it has behaviours.
    bool isHeard = false;
    /// In order of priority: the ways out of a state, or the ways into a machine.
    std::vector<Transition> transitions;
};

/// One layer of a controller: its states and machines, with every name resolved. Node 0 is the outermost machine.
struct StateGraph {
    static StateGraph FromContent(const Reader& reader);

    /// True for the node itself too.
    bool Contains(int outer, int node) const { return outer <= node && node < nodes[outer].end; }
    /// By full path, or else by name; -1 when there is none.
    int Find(Name name) const;

    std::vector<StateNode> nodes;
    float weight = 1.0f;
    /// The bones that the layer moves, with all below them; empty for everything.
    std::vector<std::string> mask;
    bool ikPass = false;
};

}
