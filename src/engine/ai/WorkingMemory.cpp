#include "engine/ai/WorkingMemory.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/content/Fields.h"
#include "engine/content/Reader.h"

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

namespace {

/// Every key that has been named in the run, by index, and a table from names to them. It is open and at most half
/// full, as the modules of a crowd look up their keys by name many times in every frame.
class KeyRegistry {
public:
    static KeyRegistry& Get() {
        static KeyRegistry registry;
        return registry;
    }

    std::uint32_t IndexOf(Name name) {
        ++m_lookups;
        std::size_t slot = SlotOf(name.Hash());
        if (m_slots[slot] == NONE) {
            if (m_names.size() == 0xffff)
                throw std::length_error("A run can have at most 65535 keys of working memory");
            m_slots[slot] = static_cast<std::uint32_t>(m_names.size());
            m_names.push_back(name);
            if (2 * m_names.size() > m_slots.size()) Grow();
        }
        return m_slots[SlotOf(name.Hash())];
    }

    Name NameOf(std::uint32_t index) const { return m_names[index]; }
    std::uint64_t Lookups() const { return m_lookups; }

private:
    static constexpr std::uint32_t NONE = 0xffffffff;

    KeyRegistry() { IndexOf(Name()); }

    std::size_t SlotOf(std::uint64_t hash) const {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t slot = (hash >> 32) & mask;
        while (m_slots[slot] != NONE && m_names[m_slots[slot]].Hash() != hash) slot = (slot + 1) & mask;
        return slot;
    }

    void Grow() {
        m_slots.assign(2 * m_slots.size(), NONE);
        for (std::size_t index = 0; index < m_names.size(); ++index)
            m_slots[SlotOf(m_names[index].Hash())] = static_cast<std::uint32_t>(index);
    }

    std::vector<std::uint32_t> m_slots = std::vector<std::uint32_t>(256, NONE);
    std::vector<Name> m_names;
    std::uint64_t m_lookups = 0;
};

}

MemoryKey::MemoryKey(Name name) : m_index(KeyRegistry::Get().IndexOf(name)) {}

MemoryKey MemoryKey::FromContent(const Reader& reader) {
    Name name;
    Detail::ReadPlain(reader, name);
    return MemoryKey(name);
}

Name MemoryKey::GetName() const {
    return KeyRegistry::Get().NameOf(m_index);
}

std::uint64_t MemoryKey::NameLookups() {
    return KeyRegistry::Get().Lookups();
}

const MemoryValue& WorkingMemory::Get(MemoryKey key) const {
    static const MemoryValue nothing;
    const Index index = SlotOf(key);
    return index == FREE ? nothing : m_values[index];
}

AspectList& WorkingMemory::EditAspects(MemoryKey key) {
    MemoryValue& value = Entry(key);
    if (!value.Is<AspectList>()) value = AspectList();
    return std::get<AspectList>(value);
}

MemoryValue& WorkingMemory::Entry(MemoryKey key) {
    if (key.Index() >= m_slots.size()) m_slots.resize(std::max<std::size_t>(key.Index() + 1, 2 * m_slots.size()), FREE);
    Index& index = m_slots[key.Index()];
    if (index == FREE) {
        if (m_values.size() == FREE) throw std::length_error("A working memory can hold at most 65535 keys");
        index = static_cast<Index>(m_values.size());
        m_values.emplace_back();
    }
    return m_values[index];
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

void WorkingMemory::DeclareKeys(std::span<const MemoryKey> keys) {
    for (const MemoryKey key : keys) DeclaredKeys().insert(key.GetName());
}

bool WorkingMemory::IsDeclared(Name key) {
    return DeclaredKeys().contains(key);
}

std::vector<MemoryKey>& WorkingMemory::PositionKeys() {
    static std::vector<MemoryKey> keys;
    return keys;
}

void WorkingMemory::FollowShift(Vec3 offset) {
    for (const MemoryKey key : PositionKeys())
        if (Has(key) && Get(key).Is<Vec3>()) Set(key, Get(key).AsVector() + offset);
}

}
