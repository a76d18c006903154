/*
 * Stores each animator's values in arrays indexed by the slots of a name list that several
 * animators may share. Another animator can lengthen that list, so the arrays may be shorter than
 * it: reads beyond them give 0, and writes grow them first. A trigger that a layer uses is only
 * marked for that layer, and keeps its value for the others until ClearUsedTriggers zeroes it.
 */
#include "engine/animation/AnimatorParameters.h"

#include <algorithm>

#include "engine/object/Time.h"

namespace Engine {

int ParameterNames::SlotOf(Name name) const {
    const auto found = std::ranges::lower_bound(m_slots, name.Hash(), {}, &Entry::hash);
    return found != m_slots.end() && found->hash == name.Hash() ? found->slot : -1;
}

int ParameterNames::Add(Name name) {
    const auto found = std::ranges::lower_bound(m_slots, name.Hash(), {}, &Entry::hash);
    if (found != m_slots.end() && found->hash == name.Hash()) return found->slot;
    const int slot = Count();
    // Only the search order shifts; slots already given out keep their numbers, on which the value
    // arrays depend.
    m_slots.insert(found, {name.Hash(), slot});
    m_names.push_back(name);
    return slot;
}

void AnimatorParameters::UseNames(std::shared_ptr<ParameterNames> names) {
    if (names == m_names) return;
    AnimatorParameters moved;
    moved.m_names = std::move(names);
    moved.m_statesFrame = m_statesFrame;
    for (int slot = 0; slot < std::ssize(m_states); ++slot) {
        if (!m_states[slot]) continue;
        const int to = moved.Add(m_names->NameOf(slot));
        moved.m_values[to] = m_values[slot];
        moved.m_states[to] = m_states[slot];
    }
    // A used trigger has state bits, so the loop above has already given its name a slot in the
    // new list.
    for (const UsedTrigger& used : m_usedTriggers)
        moved.m_usedTriggers.push_back({moved.m_names->SlotOf(m_names->NameOf(used.slot)), used.layers});
    *this = std::move(moved);
}

bool AnimatorParameters::Has(Name name) const {
    return StateOf(SlotOf(name)) & HAS_VALUE;
}

void AnimatorParameters::Set(int slot, float value) {
    if (slot >= std::ssize(m_values)) Grow(m_names->Count());
    // The first write of a frame clears the previous marks, which saves a pass per frame. Until
    // then the marks are stale, so ForgetOld compares the frame as well.
    if (m_statesFrame != Time::FrameCount()) {
        m_statesFrame = Time::FrameCount();
        for (std::uint8_t& state : m_states) state &= ~WRITTEN_IN_FRAME;
    }
    m_values[slot] = value;
    m_states[slot] |= HAS_VALUE | WRITTEN_IN_FRAME;
    // A fresh write makes a used trigger visible to all layers again, and keeps ClearUsedTriggers
    // from zeroing the new value.
    DropUse(slot);
}

void AnimatorParameters::ForgetOld() {
    const bool isCurrent = m_statesFrame == Time::FrameCount();
    for (int slot = 0; slot < std::ssize(m_states); ++slot) {
        if (isCurrent && m_states[slot] & WRITTEN_IN_FRAME) continue;
        m_values[slot] = 0.0f;
        m_states[slot] = 0;
        DropUse(slot);
    }
}

void AnimatorParameters::SetDefault(Name name, float value) {
    const int slot = Add(name);
    if (m_states[slot] & HAS_VALUE) return;
    m_values[slot] = value;
    // Not marked as written in the frame, so ForgetOld drops defaults too.
    m_states[slot] |= HAS_VALUE;
}

void AnimatorParameters::SetTrigger(Name name) {
    const int slot = Add(name);
    m_states[slot] |= TRIGGER;
    Set(slot, 1.0f);
}

// If layer 1 has used a trigger, `layers` is binary 10: layer 1 reads 0 while layer 0 still reads
// 1.
float AnimatorParameters::GetForLayer(int slot, int layer) const {
    for (const UsedTrigger& used : m_usedTriggers)
        if (used.slot == slot && used.layers >> layer & 1u) return 0.0f;
    return Get(slot);
}

void AnimatorParameters::UseTrigger(int slot, int layer) {
    if (!IsTrigger(slot)) return;
    const auto used = std::ranges::find(m_usedTriggers, slot, &UsedTrigger::slot);
    (used == m_usedTriggers.end() ? m_usedTriggers.emplace_back(UsedTrigger{slot}) : *used).layers |= 1u << layer;
}

void AnimatorParameters::ClearUsedTriggers() {
    // The state bits stay, so the name still counts as written and SetDefault leaves it at 0.
    for (const UsedTrigger& used : m_usedTriggers) m_values[used.slot] = 0.0f;
    m_usedTriggers.clear();
}

int AnimatorParameters::Add(Name name) {
    if (!m_names) m_names = std::make_shared<ParameterNames>();
    const int slot = m_names->Add(name);
    if (slot >= std::ssize(m_values)) Grow(m_names->Count());
    return slot;
}

void AnimatorParameters::Grow(int slots) {
    m_values.resize(slots, 0.0f);
    m_states.resize(slots, 0);
}

void AnimatorParameters::DropUse(int slot) {
    if (!m_usedTriggers.empty())
        std::erase_if(m_usedTriggers, [slot](const UsedTrigger& used) { return used.slot == slot; });
}

}
