/*
 * Sorts the live colliders into trees by layer and kind, and finds those whose bounds lie near an
 * area or along a ray. Changes are gathered lazily: MarkStale queues a proxy, and the next
 * Refresh, which every search runs first, takes its new shape and bounds and moves it within its
 * tree or links it into another. A rising change count stamps additions, changes and removals. A
 * hashed grid of ground columns keeps the latest count for solids, so that a caller can tell
 * whether an area has stayed as it was.
 */
#include "engine/physics/ColliderIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "engine/object/GameObject.h"

namespace Engine {

// Cuts the span down by the two planes of each axis. From x = 0 along +X, a box from 2 to 3 with a
// margin of 0.5 leaves 1.5 to 3.5. The span starts at 0, so a box behind the origin fails the last
// comparison.
std::optional<RaySpan> ClipRay(const Ray& ray, float maxDistance, const Bounds& box, float margin) {
    RaySpan span{0.0f, maxDistance};
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - margin - ray.origin[axis];
        const float high = box.max[axis] + margin - ray.origin[axis];
        // A ray parallel to these planes either runs between them all the way or misses; dividing
        // could give 0 / 0.
        if (ray.direction[axis] == 0.0f) {
            if (low > 0.0f || high < 0.0f) return std::nullopt;
            continue;
        }
        const float toLow = low / ray.direction[axis];
        const float toHigh = high / ray.direction[axis];
        span.enter = std::max(span.enter, std::min(toLow, toHigh));
        span.leave = std::min(span.leave, std::max(toLow, toHigh));
    }
    return span.enter <= span.leave ? std::optional(span) : std::nullopt;
}

ColliderIndex::ColliderIndex() : m_trees(std::size_t{2} * LAYER_COUNT) {}

ColliderIndex::~ColliderIndex() = default;

ColliderTree& ColliderIndex::TreeOf(int layer, bool triggers) {
    return m_trees[2 * layer + triggers];
}

void ColliderIndex::Add(ColliderProxy& proxy) {
    proxy.root = &proxy.collider.Owner().Root();
    proxy.isCharacter = typeid(proxy.collider) == typeid(CharacterMover);
    proxy.isListed = true;
    MarkStale(proxy);
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    if (proxy.isStale) std::erase(m_stale, &proxy);
    if (proxy.hasMoved) std::erase(m_moved, &proxy);
    proxy.isListed = proxy.isStale = proxy.hasMoved = false;
    Unlink(proxy);
}

void ColliderIndex::MarkStale(ColliderProxy& proxy) {
    if (!proxy.isListed || proxy.isStale) return;
    proxy.isStale = true;
    m_stale.push_back(&proxy);
}

void ColliderIndex::Refresh() {
    // A listener of the events raised here must not mark a collider stale either, as the queue
    // could grow under this loop.
    for (ColliderProxy* proxy : m_stale) Refresh(*proxy);
    m_stale.clear();
}

void ColliderIndex::Refresh(ColliderProxy& proxy) {
    const Collider& collider = proxy.collider;
    // Unlink finds the tree by the old layer and kind, so it has to run before they are
    // overwritten below. It also clears isLinked, which keeps the early return from skipping the
    // new link.
    if (proxy.layer != collider.Owner().Layer() || proxy.isTrigger != collider.IsTrigger()) Unlink(proxy);

    proxy.isStale = false;
    // A collider whose object turned or moved without changing the space that it takes (an upright capsule turning
    // on the spot, a child posed again as it was) has not moved for anyone who meets it.
    CollisionShape shape = proxy.CurrentShape();
    if (proxy.isLinked && shape.IsSameAs(proxy.shape)) return;
    proxy.layer = static_cast<std::uint8_t>(collider.Owner().Layer());
    proxy.isTrigger = collider.IsTrigger();
    proxy.shape = std::move(shape);
    const Bounds before = std::exchange(proxy.bounds, proxy.shape.WorldBounds());
    proxy.changedAt = ++m_changeCount;
    if (!std::exchange(proxy.hasMoved, true)) m_moved.push_back(&proxy);

    if (!proxy.isLinked) {
        Link(proxy);
        return;
    }
    TreeOf(proxy.layer, proxy.isTrigger).Move(proxy);
    if (proxy.isTrigger) return;
    // Both places have changed: a solid that leaves one frees the space there.
    NoteSolidChange(before);
    NoteSolidChange(proxy.bounds);
    SolidMoved(proxy, before);
}

namespace {

constexpr float CHANGE_CELL = 2.0f;
/// Of cells along either side; a change that spans more counts everywhere.
constexpr int MOST_CHANGE_CELLS = 8;

struct CellSpan {
    int x0 = 0;
    int z0 = 0;
    int x1 = 0;
    int z1 = 0;

    static std::optional<CellSpan> Of(const Bounds& area) {
        const Vec3 low = area.min / CHANGE_CELL, high = area.max / CHANGE_CELL;
        // Negating the comparison makes a NaN extent give no span as well.
        if (!(high.x - low.x < MOST_CHANGE_CELLS && high.z - low.z < MOST_CHANGE_CELLS)) return std::nullopt;
        // Rounds down rather than towards zero: x from -1 m to 3 m covers the cells -1, 0 and 1.
        return CellSpan{static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.z)),
                        static_cast<int>(std::floor(high.x)), static_cast<int>(std::floor(high.z))};
    }
};

std::size_t CellEntry(int x, int z, std::size_t entries) {
    // Negative cells wrap to unsigned values. The mask reaches all entries only if their number is
    // a power of two.
    const auto mixed = static_cast<std::uint32_t>(x) * 0x9e3779b1u ^ static_cast<std::uint32_t>(z) * 0x85ebca77u;
    return (mixed ^ (mixed >> 15)) & (entries - 1);
}

}

void ColliderIndex::NoteSolidChange(const Bounds& area) {
    if (area.IsEmpty()) return;
    const std::optional<CellSpan> span = CellSpan::Of(area);
    if (!span) {
        m_changeEverywhere = m_changeCount;
        return;
    }
    for (int x = span->x0; x <= span->x1; ++x)
        for (int z = span->z0; z <= span->z1; ++z) m_cellChanges[CellEntry(x, z, m_cellChanges.size())] = m_changeCount;
}

bool ColliderIndex::SolidsUnchangedSince(const Bounds& area, std::uint64_t since) {
    Refresh();
    const std::optional<CellSpan> span = CellSpan::Of(area);
    // A count equal to the caller's is one that it already knew of; only a later one is a change.
    if (!span || m_changeEverywhere > since) return false;
    for (int x = span->x0; x <= span->x1; ++x)
        for (int z = span->z0; z <= span->z1; ++z)
            if (m_cellChanges[CellEntry(x, z, m_cellChanges.size())] > since) return false;
    return true;
}

void ColliderIndex::Link(ColliderProxy& proxy) {
    if (!proxy.isTrigger) NoteSolidChange(proxy.bounds);
    TreeOf(proxy.layer, proxy.isTrigger).Add(proxy);
    m_usedLayers[proxy.isTrigger].bits |= 1u << proxy.layer;
    if (!proxy.isTrigger) SolidAddedOrRemoved(proxy);
}

void ColliderIndex::Unlink(ColliderProxy& proxy) {
    if (!proxy.isLinked) return;
    ColliderTree& tree = TreeOf(proxy.layer, proxy.isTrigger);
    tree.Remove(proxy);
    if (tree.IsEmpty()) m_usedLayers[proxy.isTrigger].bits &= ~(1u << proxy.layer);
    // Counted before the note, which stores the new count, so that a caller holding the previous
    // one notices the removal.
    ++m_changeCount;
    if (!proxy.isTrigger) NoteSolidChange(proxy.bounds);
    if (!proxy.isTrigger) SolidAddedOrRemoved(proxy);
}

void ColliderIndex::ForgetMoves() {
    for (ColliderProxy* proxy : m_moved) proxy->hasMoved = false;
    m_moved.clear();
}

template <class Test>
std::span<ColliderProxy* const> ColliderIndex::Search(const ColliderFilter& filter, Test test) {
    Refresh();
    m_found.clear();
    for (const bool triggers : {false, true}) {
        if (!(triggers ? filter.triggers : filter.solids)) continue;
        // Each pass takes the lowest set bit and clears it: 0110 visits layer 1, then layer 2.
        for (std::uint32_t layers = (filter.layers & m_usedLayers[triggers]).bits; layers; layers &= layers - 1)
            TreeOf(std::countr_zero(layers), triggers).Collect(test, m_found);
    }
    std::ranges::sort(m_found, {}, &ColliderProxy::id);
    return m_found;
}

std::span<ColliderProxy* const> ColliderIndex::Near(const Bounds& area, const ColliderFilter& filter) {
    return Search(filter, [area](const Bounds& box) { return area.Intersects(box); });
}

std::span<ColliderProxy* const> ColliderIndex::Along(const Ray& ray, float maxDistance, float radius,
                                                     const ColliderFilter& filter) {
    return Search(filter, [&](const Bounds& box) { return ClipRay(ray, maxDistance, box, radius).has_value(); });
}

}
