/*
 * Keeps a binary tree of boxes over one set of colliders and puts off rebuilding it until a search
 * needs it. Add and Remove only edit the member list and drop the nodes; the next Collect with two
 * or more members builds them again. Between builds, Move finds a collider's box through the place
 * that building gave its proxy, so the boxes stay large enough without a rebuild.
 */
#include "engine/physics/ColliderTree.h"

#include <algorithm>
#include <numeric>

namespace Engine {

namespace {

/// For each member: the boxes that moves widen hardly slow a search down, and building costs more than it saves.
constexpr int MOVES_BEFORE_BUILDING = 4;

bool Holds(const Bounds& outer, const Bounds& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::greaterThanEqual(outer.max, inner.max));
}

Bounds Around(const Bounds& one, const Bounds& other) {
    Bounds both = one;
    both.Encapsulate(other);
    return both;
}

}

void ColliderTree::Add(ColliderProxy& proxy) {
    proxy.isLinked = true;
    m_members.push_back(&proxy);
    m_nodes.clear();
}

// The last member fills the gap and so changes its index. Leaves hold such indices, which is why
// the nodes have to go. The proxy has to be a member.
void ColliderTree::Remove(ColliderProxy& proxy) {
    proxy.isLinked = false;
    *std::ranges::find(m_members, &proxy) = m_members.back();
    m_members.pop_back();
    m_nodes.clear();
}

void ColliderTree::Move(const ColliderProxy& proxy) {
    if (m_nodes.empty()) return;
    // With 10 members, 39 moves widen boxes and the 40th drops the nodes.
    if (--m_movesBeforeBuilding <= 0) {
        m_nodes.clear();
        return;
    }

    const Bounds& box = proxy.bounds;
    // Place 7 is side 1 of node 3.
    int node = proxy.place / 2;
    m_nodes[node].boxes[proxy.place % 2] = box;
    for (int parent = m_nodes[node].parent; parent >= 0; node = parent, parent = m_nodes[node].parent) {
        Node& above = m_nodes[parent];
        Bounds& around = above.boxes[above.children[0] == node ? 0 : 1];
        // The boxes further up hold this one, so they hold the new box too.
        if (Holds(around, box)) return;
        around.Encapsulate(box);
    }
}

void ColliderTree::Build() {
    const int count = static_cast<int>(m_members.size());
    m_boxes.resize(count);
    m_centres.resize(count);
    for (int member = 0; member < count; ++member) {
        m_boxes[member] = m_members[member]->bounds;
        m_centres[member] = m_boxes[member].Center();
    }
    m_order.resize(count);
    std::iota(m_order.begin(), m_order.end(), 0);
    // A binary tree with n leaves has n - 1 inner nodes, so 10 members take 9.
    m_nodes.reserve(count - 1);
    Build(0, count, -1);
    m_movesBeforeBuilding = MOVES_BEFORE_BUILDING * count;
}

int ColliderTree::Build(int first, int last, int parent) {
    const int node = static_cast<int>(m_nodes.size());
    m_nodes.push_back({});
    m_nodes[node].parent = parent;

    // Cuts across the widest spread of the members' centres, through its middle: scenery stands in clusters, and the
    // boxes of a cut between them leave the open ground out.
    Bounds centres;
    for (int i = first; i < last; ++i) centres.Encapsulate(m_centres[m_order[i]]);
    const Vec3 spread = centres.Size();
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    const auto begin = m_order.begin() + first;
    const auto end = m_order.begin() + last;
    const float cut = centres.Center()[axis];
    // Centres at 0, 1 and 10 are cut at 5, which puts two on one side and one on the other.
    // Neither side may stay empty, or the recursion would not end.
    int middle = static_cast<int>(
        std::partition(begin, end, [&](int member) { return m_centres[member][axis] < cut; }) - m_order.begin());
    // Centres that all lie in one place are halved by count.
    if (middle == first || middle == last) middle = (first + last) / 2;
    Fill(node, 0, first, middle);
    Fill(node, 1, middle, last);
    return node;
}

void ColliderTree::Fill(int node, int side, int first, int last) {
    if (last - first == 1) {
        const int member = m_order[first];
        // The complement of index 0 is -1, so even the first member can't be taken for a node.
        m_nodes[node].children[side] = ~member;
        m_nodes[node].boxes[side] = m_boxes[member];
        m_members[member]->place = 2 * node + side;
        return;
    }
    const int child = Build(first, last, node);
    m_nodes[node].children[side] = child;
    m_nodes[node].boxes[side] = Around(m_nodes[child].boxes[0], m_nodes[child].boxes[1]);
}

}
