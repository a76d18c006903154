#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Layer.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/ColliderTree.h"

namespace Engine {

/// Which colliders a search is after.
struct ColliderFilter {
    LayerMask layers;
    bool solids = true;
    bool triggers = false;
};

/// The stretch of a ray, by distance, that lies within a box.
struct RaySpan {
    float enter = 0.0f;
    float leave = 0.0f;
};
std::optional<RaySpan> ClipRay(const Ray& ray, float maxDistance, const Bounds& box, float margin);

/// Finds the live colliders by place, with a tree for each layer's solids and one for its triggers.
/// A collider is looked at again only after it has been marked stale, so those at rest cost nothing.
class ColliderIndex {
public:
    ColliderIndex();
    ~ColliderIndex();

    // Both are raised in the midst of a refresh: a listener must not search.
    Event<const ColliderProxy&> SolidAddedOrRemoved;
    /// With the bounds that it had before.
    Event<const ColliderProxy&, const Bounds&> SolidMoved;

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void MarkStale(ColliderProxy& proxy);
    void Refresh();

    // Both refresh first. They give the colliders whose bounds qualify, oldest first, valid until the next search.
    std::span<ColliderProxy* const> Near(const Bounds& area, const ColliderFilter& filter);
    std::span<ColliderProxy* const> Along(const Ray& ray, float maxDistance, float radius,
                                          const ColliderFilter& filter);

    /// Counts the times that a collider was added or reshaped, which ColliderProxy::changedAt stamps, and removed.
    std::uint64_t ChangeCount() const { return m_changeCount; }
    /// Refreshes first. False unless no solid in the area has been added, removed or changed since ChangeCount() was
    /// `since`; it may be false when none has, for a solid nearby or anywhere else that is large.
    bool SolidsUnchangedSince(const Bounds& area, std::uint64_t since);

    /// The colliders that were added or changed since the last ForgetMoves.
    const std::vector<ColliderProxy*>& Moved() const { return m_moved; }
    void ForgetMoves();

private:
    ColliderTree& TreeOf(int layer, bool triggers);
    void Refresh(ColliderProxy& proxy);
    void Link(ColliderProxy& proxy);
    void Unlink(ColliderProxy& proxy);
    /// Notes a change of the solids within the area, under the count of the change.
    void NoteSolidChange(const Bounds& area);
    template <class Test>
    std::span<ColliderProxy* const> Search(const ColliderFilter& filter, Test test);

    std::vector<ColliderTree> m_trees;
    /// The layers that have any solids, and those that have any triggers.
    std::array<LayerMask, 2> m_usedLayers;
    std::vector<ColliderProxy*> m_stale;
    std::vector<ColliderProxy*> m_moved;
    std::vector<ColliderProxy*> m_found;
    std::uint64_t m_changeCount = 0;
    /// The latest change of the solids in each column of the ground, by a hash of its cell; columns that share an entry
    /// share their changes. A change too large to note cell by cell counts everywhere.
    std::array<std::uint64_t, 4096> m_cellChanges{};
    std::uint64_t m_changeEverywhere = 0;
};

}
