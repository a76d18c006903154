#pragma once

#include "engine/render/gl/FrameBudget.h"
#include "engine/render/gl/Resources.h"

namespace Engine {

/// The GPU's copies of objects that take too long to make in one picture. A Builder makes one, a step at a time, with
/// `bool Advance(FrameBudget&)`; meanwhile the copy of an earlier revision shows, or nothing.
template <class Copy, class Builder>
class SlicedCache {
public:
    /// The copy to show now, or none. One that is `urgent` and has nothing to show yet is made at once, as one in the
    /// middle of the picture must be. `begin` gives a new Builder, `finish` turns a finished one into the copy.
    template <class Begin, class Finish>
    Copy* Get(const Object& original, int revision, bool urgent, FrameBudget& budget, Begin begin, Finish finish) {
        if (m_copies.IsCurrent(original, revision)) return m_copies.Latest(original);
        Copy* latest = m_copies.Latest(original);
        auto pending = m_pending.find(original.InstanceId());
        if (pending == m_pending.end() || pending->second.revision != revision)
            pending =
                m_pending.insert_or_assign(original.InstanceId(), Pending{original.GetHandle(), revision, begin()})
                    .first;
        FrameBudget all = FrameBudget::Unlimited();
        FrameBudget& allowed = urgent && !latest ? all : budget;
        // Handing the copy over to the GPU is a step of its own.
        if (!pending->second.builder.Advance(allowed) || !allowed.Allows()) return latest;
        Copy& made = m_copies.Put(original, revision, finish(std::move(pending->second.builder)));
        m_pending.erase(pending);
        return &made;
    }

    /// Whether a copy of the revision shows.
    bool IsCurrent(const Object& original, int revision) const { return m_copies.IsCurrent(original, revision); }
    bool HasCopy(const Object& original) { return m_copies.Latest(original) != nullptr; }

    /// Forgets the copies, and the copies being made, of what has been destroyed.
    void DropUnused() {
        m_copies.DropUnused();
        std::erase_if(m_pending, [](const auto& entry) { return !entry.second.original.IsAlive(); });
    }

private:
    struct Pending {
        Handle original;
        int revision;
        Builder builder;
    };

    GpuCache<Copy> m_copies;
    std::unordered_map<int, Pending> m_pending;
};

}
