#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Name.h"

namespace Engine {

/// Parameter names, each with a slot. The animators of one controller share one list, which starts with every name that
/// the controller reads; so each keeps no more than an array of values, and finds a slot in memory that all share.
class ParameterNames {
public:
    /// -1 when the name has none.
    int SlotOf(Name name) const;
    /// Gives the name a slot unless it has one.
    int Add(Name name);
    int Count() const { return static_cast<int>(m_names.size()); }
    Name NameOf(int slot) const { return m_names[slot]; }

private:
    /// A name is known by its hash alone, which keeps the search to few cache lines.
    struct Entry {
        std::uint64_t hash = 0;
        int slot = 0;
    };

    /// By slot.
    std::vector<Name> m_names;
    /// In the order of the hashes, for the search.
    std::vector<Entry> m_slots;
};

/// An animator's values by name or slot. All kinds are kept as floats, and a name that was never written reads 0.
class AnimatorParameters {
public:
    /// Moves the values to the slots of these names, adding those that they lack.
    void UseNames(std::shared_ptr<ParameterNames> names);
    /// -1 when the name has none, so never written.
    int SlotOf(Name name) const { return m_names ? m_names->SlotOf(name) : -1; }

    bool Has(Name name) const;
    float Get(Name name) const { return Get(SlotOf(name)); }
    /// -1 reads 0.
    float Get(int slot) const { return slot >= 0 && slot < std::ssize(m_values) ? m_values[slot] : 0.0f; }
    void Set(Name name, float value) { Set(Add(name), value); }
    void Set(int slot, float value);
    /// Gives the name a value unless it has been written.
    void SetDefault(Name name, float value);
    /// Forgets what was written before the current frame.
    void ForgetOld();

    void SetTrigger(Name name);
    bool IsTrigger(int slot) const { return StateOf(slot) & TRIGGER; }
    /// As Get, but a trigger that the layer has used reads 0.
    float GetForLayer(int slot, int layer) const;
    /// Does nothing unless the slot holds a trigger. The other layers still see it until ClearUsedTriggers.
    void UseTrigger(int slot, int layer);
    void ClearUsedTriggers();

private:
    enum : std::uint8_t { HAS_VALUE = 1, TRIGGER = 2, WRITTEN_IN_FRAME = 4 };

    struct UsedTrigger {
        int slot = 0;
        std::uint32_t layers = 0;
    };

    int Add(Name name);
    std::uint8_t StateOf(int slot) const { return slot >= 0 && slot < std::ssize(m_states) ? m_states[slot] : 0; }
    void Grow(int slots);
    void DropUse(int slot);

    std::shared_ptr<ParameterNames> m_names;
    // By slot. What was never written has no bits and reads 0.
    std::vector<float> m_values;
    std::vector<std::uint8_t> m_states;
    /// The frame to which the WRITTEN_IN_FRAME bits belong.
    int m_statesFrame = -1;
    /// Those used since the last ClearUsedTriggers: few, and mostly none.
    std::vector<UsedTrigger> m_usedTriggers;
};

}
