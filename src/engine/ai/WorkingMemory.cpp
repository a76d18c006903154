#include "engine/ai/WorkingMemory.h"

#include "engine/content/Fields.h"

namespace Engine {

MemoryValue MemoryValue::FromContent(const Reader& reader) {
    const Data& data = reader.Raw();
    if (data.IsBool()) return data.Bool();
    if (data.IsText()) return Name(data.Text());
    if (!data.IsNumber()) return reader.As<Vec3>();
    return data.Float();
}

bool MemoryValue::IsTrue() const {
    if (Is<bool>()) return AsBool();
    if (IsNumber()) return AsFloat() != 0.0f;
    if (Is<Name>()) return !AsText().IsEmpty();
    if (Is<AspectList>()) return !AsAspects().empty();
    return !IsNone();
}

std::span<const DetectedAspect> MemoryValue::AsAspects() const {
    if (const auto* list = std::get_if<AspectList>(this)) return *list;
    return {};
}

std::optional<Vec3> MemoryValue::AsPosition() const {
    if (Is<Vec3>()) return AsVector();
    if (const GameObject* object = AsObject()) return object->Position();
    return std::nullopt;
}

std::size_t WorkingMemory::SlotOf(std::uint64_t hash) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = (hash >> 32) & mask;
    while (m_slots[slot].index >= 0 && m_slots[slot].hash != hash) slot = (slot + 1) & mask;
    return slot;
}

bool WorkingMemory::Has(Name key) const {
    return m_slots[SlotOf(key.Hash())].index >= 0;
}

const MemoryValue& WorkingMemory::Get(Name key) const {
    static const MemoryValue nothing;
    const int index = m_slots[SlotOf(key.Hash())].index;
    return index < 0 ? nothing : m_values[index];
}

AspectList& WorkingMemory::EditAspects(Name key) {
    MemoryValue& value = Entry(key);
    if (!value.Is<AspectList>()) value = AspectList();
    return std::get<AspectList>(value);
}

MemoryValue& WorkingMemory::Entry(Name key) {
    if (2 * m_values.size() >= m_slots.size()) Grow();
    Slot& slot = m_slots[SlotOf(key.Hash())];
    if (slot.index < 0) {
        slot = {key.Hash(), static_cast<int>(m_values.size())};
        m_values.emplace_back();
    }
    return m_values[slot.index];
}

void WorkingMemory::Grow() {
    for (const Slot& slot : std::exchange(m_slots, std::vector<Slot>(2 * m_slots.size())))
        if (slot.index >= 0) m_slots[SlotOf(slot.hash)] = slot;
}

}
