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
    using Cell = std::pair<int, int>;

    struct Entry {
        Cell cell;
        int layer = 0;
        PerceptionEntity* entity = nullptr;
    };

    static Cell CellAt(Vec3 point);
    void Sort();

    std::vector<Entry> m_entries;
    int m_sortedInFrame = -1;
    std::vector<PerceptionEntity*> m_found;
};

}
