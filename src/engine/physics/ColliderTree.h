#pragma once

#include <array>
#include <vector>

#include "engine/physics/ColliderProxy.h"

namespace Engine {

/// The colliders of one layer and kind in a tree of boxes, kept in flat arrays rather than scattered nodes.
///
/// Each node holds the boxes of both its children, so that a search reads one cache line for each node that it enters
/// and none for a child that it passes by, and a collider's own box is looked at without reading the collider. A move
/// writes the collider's box into its node and widens the boxes above it; after a few moves for each collider, or after
/// an addition or a removal, the tree is built anew when it is next searched.
class ColliderTree {
public:
    bool IsEmpty() const { return m_members.empty(); }

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    /// After the proxy's bounds have changed.
    void Move(const ColliderProxy& proxy);

    /// Appends the colliders whose bounds pass the test, which must pass any box that holds a box that it passes.
    template <class Test>
    void Collect(const Test& test, std::vector<ColliderProxy*>& found) {
        if (m_members.size() < 2) {
            if (!m_members.empty() && test(m_members[0]->bounds)) found.push_back(m_members[0]);
            return;
        }
        if (m_nodes.empty()) Build();
        Collect(0, test, found);
    }

private:
    /// A child of zero and up is a node, one below zero the complement of a member's index.
    struct alignas(64) Node {
        std::array<Bounds, 2> boxes;
        std::array<int, 2> children;
        int parent = -1;
    };

    static bool IsNode(int child) { return child >= 0; }

    template <class Test>
    void Collect(int node, const Test& test, std::vector<ColliderProxy*>& found) const {
        const Node& here = m_nodes[node];
        for (int side = 0; side < 2; ++side) {
            if (!test(here.boxes[side])) continue;
            const int child = here.children[side];
            if (IsNode(child)) {
                Collect(child, test, found);
            } else {
                found.push_back(m_members[~child]);
            }
        }
    }

    void Build();
    /// Makes the node over the members `m_order[first, last)`, of which there are at least two, and gives its index.
    int Build(int first, int last, int parent);
    /// Sets what a node holds on one side: the tree built over `m_order[first, last)`.
    void Fill(int node, int side, int first, int last);

    std::vector<ColliderProxy*> m_members;
    /// The root first, and each node's first child right after it. Empty while the tree waits to be built, and while it
    /// has fewer than two members.
    std::vector<Node> m_nodes;
    // What building works from: the members' bounds and centres, as they were then, and their indices in the order
    // that the cuts have put them in.
    std::vector<Bounds> m_boxes;
    std::vector<Vec3> m_centres;
    std::vector<int> m_order;
    int m_movesBeforeBuilding = 0;
};

}
