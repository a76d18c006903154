#include "engine/ai/WorkingMemory.h"

#include <stdexcept>
#include <unordered_set>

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
    while (m_slots[slot] != FREE && m_hashes[m_slots[slot]] != hash) slot = (slot + 1) & mask;
    return slot;
}

bool WorkingMemory::Has(Name key) const {
    return m_slots[SlotOf(key.Hash())] != FREE;
}

const MemoryValue& WorkingMemory::Get(Name key) const {
    static const MemoryValue nothing;
    const Index index = m_slots[SlotOf(key.Hash())];
    return index == FREE ? nothing : m_values[index];
}

AspectList& WorkingMemory::EditAspects(Name key) {
    MemoryValue& value = Entry(key);
    if (!value.Is<AspectList>()) value = AspectList();
    return std::get<AspectList>(value);
}

MemoryValue& WorkingMemory::Entry(Name key) {
    if (4 * m_values.size() >= 3 * m_slots.size()) Grow();
    Index& index = m_slots[SlotOf(key.Hash())];
    if (index == FREE) {
        if (m_values.size() == FREE) throw std::length_error("A working memory can hold at most 65535 keys");
        index = static_cast<Index>(m_values.size());
        m_hashes.push_back(key.Hash());
        m_values.emplace_back();
    }
    return m_values[index];
}

void WorkingMemory::Grow() {
    m_slots.assign(2 * m_slots.size(), FREE);
    for (std::size_t index = 0; index < m_hashes.size(); ++index)
        m_slots[SlotOf(m_hashes[index])] = static_cast<Index>(index);
}

namespace {

std::unordered_set<Name>& DeclaredKeys() {
    static std::unordered_set<Name> keys;
    return keys;
}

}

void WorkingMemory::DeclareKeys(std::span<const Name> keys) {
    DeclaredKeys().insert(keys.begin(), keys.end());
}

bool WorkingMemory::IsDeclared(Name key) {
    return DeclaredKeys().contains(key);
}

std::vector<Name>& WorkingMemory::PositionKeys() {
    static std::vector<Name> keys;
    return keys;
}

void WorkingMemory::FollowShift(Vec3 offset) {
    for (const Name key : PositionKeys())
        if (Has(key) && Get(key).Is<Vec3>()) Set(key, Get(key).AsVector() + offset);
}

}
