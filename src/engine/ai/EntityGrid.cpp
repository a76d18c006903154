#include "engine/ai/EntityGrid.h"

#include <algorithm>

#include "engine/ai/PerceptionEntity.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"

namespace Engine {

namespace {

constexpr float CELL_SIZE = 16.0f;

}

void EntityGrid::Add(PerceptionEntity& entity) {
    m_entries.push_back({{}, 0, &entity});
    m_sortedInFrame = -1;
}

void EntityGrid::Remove(PerceptionEntity& entity) {
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.entity == &entity; });
}

EntityGrid::Cell EntityGrid::CellAt(Vec3 point) {
    return {ToInt(std::floor(point.x / CELL_SIZE)), ToInt(std::floor(point.z / CELL_SIZE))};
}

void EntityGrid::Sort() {
    if (std::exchange(m_sortedInFrame, Time::FrameCount()) == Time::FrameCount()) return;
    for (Entry& entry : m_entries) {
        const GameObject& form = entry.entity->Form();
        entry.cell = CellAt(form.Position());
        entry.layer = form.Layer();
    }
    if (!std::ranges::is_sorted(m_entries, {}, &Entry::cell)) std::ranges::sort(m_entries, {}, &Entry::cell);
}

std::span<PerceptionEntity* const> EntityGrid::Near(Vec3 point, float distance, LayerMask layers) {
    Sort();
    const Cell low = CellAt(point - distance);
    const Cell high = CellAt(point + distance);

    m_found.clear();
    auto entry = std::ranges::lower_bound(m_entries, low, {}, &Entry::cell);
    while (entry != m_entries.end() && entry->cell <= high) {
        const auto [x, z] = entry->cell;
        if (z < low.second || z > high.second) {
            entry = std::ranges::lower_bound(m_entries, Cell(z < low.second ? x : x + 1, low.second), {}, &Entry::cell);
            continue;
        }
        if (layers.Contains(entry->layer)) m_found.push_back(entry->entity);
        ++entry;
    }
    std::ranges::sort(m_found, {}, &PerceptionEntity::InstanceId);
    return m_found;
}

}
