/*
 * Finds the perception entities near a point by keeping one list sorted by layer and ground cell,
 * and searching it by bisection. Places are worked out at the first query of a frame, and again
 * after an Add. An entity that moves later in the frame is still found under its earlier cell.
 */
#include "engine/ai/EntityGrid.h"

#include <algorithm>
#include <bit>

#include "engine/ai/PerceptionEntity.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"

namespace Engine {

namespace {

constexpr float CELL_SIZE = 16.0f;

}

void EntityGrid::Add(PerceptionEntity& entity) {
    m_entries.push_back({{}, &entity});
    m_sortedInFrame = -1;
}

void EntityGrid::Remove(PerceptionEntity& entity) {
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.entity == &entity; });
}

EntityGrid::Place EntityGrid::PlaceOf(int layer, Vec3 point) {
    // Rounding down keeps cells equal in size across zero: x = -3 falls in cell -1, and x = 20 in
    // cell 1.
    return {layer, ToInt(std::floor(point.x / CELL_SIZE)), ToInt(std::floor(point.z / CELL_SIZE))};
}

void EntityGrid::Sort() {
    if (std::exchange(m_sortedInFrame, Time::FrameCount()) == Time::FrameCount()) return;
    m_layers = {};
    for (Entry& entry : m_entries) {
        const GameObject& form = entry.entity->Form();
        entry.place = PlaceOf(form.Layer(), form.Position());
        m_layers.bits |= 1u << entry.place.layer;
    }
    if (!std::ranges::is_sorted(m_entries, {}, &Entry::place)) std::ranges::sort(m_entries, {}, &Entry::place);
}

// Whole cells are returned, so callers get candidates that may lie beyond the distance: 20 around
// x = 30 covers cells 0 to 3, up to x = 64. The span views m_found, which the next call
// overwrites.
std::span<PerceptionEntity* const> EntityGrid::Near(Vec3 point, float distance, LayerMask layers) {
    Sort();
    m_found.clear();
    for (std::uint32_t bits = (layers & m_layers).bits; bits; bits &= bits - 1) {
        const Place low = PlaceOf(std::countr_zero(bits), point - distance);
        const Place high = PlaceOf(low.layer, point + distance);
        auto entry = std::ranges::lower_bound(m_entries, low, {}, &Entry::place);
        while (entry != m_entries.end() && entry->place <= high) {
            const auto [layer, x, z] = entry->place;
            if (z < low.z || z > high.z) {
                // Places sort by x before z, so the range also runs through cells outside the z
                // band. With a band of 2 to 4, cell (5, 0) jumps to (5, 2), and (5, 7) to (6, 2).
                // The jump always goes forward, so the loop ends.
                entry =
                    std::ranges::lower_bound(m_entries, Place{layer, z < low.z ? x : x + 1, low.z}, {}, &Entry::place);
                continue;
            }
            m_found.push_back(entry->entity);
            ++entry;
        }
    }
    // Sorting by id keeps the order of results independent of which cells the entities stand in.
    std::ranges::sort(m_found, {}, &PerceptionEntity::InstanceId);
    return m_found;
}

}
