/*
 * Keeps the list and the statistics in step: Add applies a buff as it enters, and every removal
 * goes through RemoveAt, which takes its effect back.
 */
#include "game/core/characters/BuffList.h"

#include <algorithm>

namespace Velmorian {

int BuffList::IndexOf(const std::shared_ptr<Buff>& buff) const {
    // Compares pointers, so two buffs of the same kind and amount can both be listed.
    const auto found = std::ranges::find(m_buffs, buff);
    return found != m_buffs.end() ? int(found - m_buffs.begin()) : -1;
}

bool BuffList::Add(std::shared_ptr<Buff> buff) {
    if (!buff || IndexOf(buff) >= 0) return false;
    m_buffs.emplace_back(std::move(buff))->Apply(m_stats);
    return true;
}

bool BuffList::RemoveAt(int index) {
    if (index < 0 || index >= Count()) return false;
    // This copy keeps the buff alive after the erase, which may drop the last other reference.
    const std::shared_ptr<Buff> buff = m_buffs[index];
    m_buffs.erase(m_buffs.begin() + index);
    buff->Remove(m_stats);
    return true;
}

void BuffList::Clear() {
    while (!m_buffs.empty()) RemoveAt(0);
}

bool BuffList::Update() {
    // Listeners of Done may add and remove buffs, so the walk goes over a copy.
    m_updating = m_buffs;
    bool changed = false;
    // Skips a buff that a listener removed earlier in this walk. One added meanwhile is first
    // advanced at the next update.
    for (const std::shared_ptr<Buff>& buff : m_updating)
        if (IndexOf(buff) >= 0 && buff->Update()) changed |= Remove(buff);
    m_updating.clear();
    return changed;
}

}
