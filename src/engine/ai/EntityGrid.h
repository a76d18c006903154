#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/object/Layer.h"

namespace Engine {

class PerceptionEntity;

/// Finds the live perception entities by place. They are sorted into cells at most once a frame, when somebody asks.
class EntityGrid {
public:
    void Add(PerceptionEntity& entity);
    void Remove(PerceptionEntity& entity);

    /// Those on the layers whose cell reaches within the distance of the point, oldest first; valid until the next
    /// call.
    std::span<PerceptionEntity* const> Near(Vec3 point, float distance, LayerMask layers);

private:
    /// Layer first: a sensor looks out for a few layers, and then passes over the crowds on the others.
    struct Place {
        int layer = 0;
        int x = 0;
        int z = 0;

        auto operator<=>(const Place&) const = default;  // NOLINT(modernize-use-nullptr): the check misreads it
    };

    struct Entry {
        Place place;
        PerceptionEntity* entity = nullptr;
    };

    static Place PlaceOf(int layer, Vec3 point);
    void Sort();

    std::vector<Entry> m_entries;
    int m_sortedInFrame = -1;
    /// The layers that any entry is on, as of the last sort.
    LayerMask m_layers;
    std::vector<PerceptionEntity*> m_found;
};

}
