#pragma once

#include "game/core/characters/Buff.h"

namespace Velmorian {

/// The active buffs of one set of statistics, in the order they were added.
/// Each change says whether it did anything, so that the owner knows when to raise its event.
class BuffList {
public:
    /// The statistics must outlive the list.
    explicit BuffList(CharacterStats& stats) : m_stats(stats) {}

    std::span<const std::shared_ptr<Buff>> Items() const { return m_buffs; }
    int Count() const { return int(m_buffs.size()); }
    const std::shared_ptr<Buff>& At(int index) const { return m_buffs.at(index); }

    bool Add(std::shared_ptr<Buff> buff);
    bool Remove(const std::shared_ptr<Buff>& buff) { return RemoveAt(IndexOf(buff)); }
    bool RemoveAt(int index);
    void Clear();

    /// Advances every buff by a frame and removes those that are done.
    bool Update();

private:
    int IndexOf(const std::shared_ptr<Buff>& buff) const;

    CharacterStats& m_stats;
    std::vector<std::shared_ptr<Buff>> m_buffs;
    std::vector<std::shared_ptr<Buff>> m_updating;
};

}
