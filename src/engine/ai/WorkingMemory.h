#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/base/Name.h"
#include "engine/object/GameObject.h"

namespace Engine {

class PerceptionEntity;
class Reader;

/// One thing that a sensor perceives.
struct DetectedAspect {
    Ref<PerceptionEntity> entity;
    /// The root object of the character that the entity stands for.
    Ref<GameObject> form;
};
using AspectList = std::vector<DetectedAspect>;

/// What an agent can remember or work out. An object also serves as a transform and as a navigation target.
///
/// Ints and floats read as one another, since content cannot tell them apart. Any other wrong type reads as the
/// default.
struct MemoryValue : std::variant<std::monostate, bool, int, float, Name, Vec3, Quat, Ref<GameObject>, AspectList> {
    using variant::variant;

    /// A flag, a number, a text or { x, y, z }.
    static MemoryValue FromContent(const Reader& reader);

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(*this);
    }
    bool IsNumber() const { return Is<int>() || Is<float>(); }
    /// Nothing, or an object that is gone.
    bool IsNone() const { return Is<std::monostate>() || (Is<Ref<GameObject>>() && !AsObject()); }
    /// True as a condition: anything but none, false, 0 and empty texts and lists.
    bool IsTrue() const;

    bool AsBool() const { return As<bool>(); }
    int AsInt() const { return Is<float>() ? ToInt(As<float>()) : As<int>(); }
    float AsFloat() const { return Is<int>() ? static_cast<float>(As<int>()) : As<float>(); }
    Name AsText() const { return As<Name>(); }
    Vec3 AsVector() const { return As<Vec3>(); }
    Quat AsRotation() const { return As<Quat>(); }
    GameObject* AsObject() const { return As<Ref<GameObject>>(); }
    std::span<const DetectedAspect> AsAspects() const;
    /// A vector itself, or where an object is now.
    std::optional<Vec3> AsPosition() const;

private:
    template <class T>
    T As() const {
        const T* value = std::get_if<T>(this);
        return value ? *value : T{};
    }
};

/// A key of working memory, resolved to its place once, so that an agent that reads or writes it looks nothing up by
/// its name. A tree's keys are resolved when it loads; the default is the empty name's.
class MemoryKey {
public:
    MemoryKey() = default;
    /// Looks the name up, and gives it a place if it has none yet. For loading, not for ticks.
    explicit MemoryKey(Name name);
    static MemoryKey FromContent(const Reader& reader);

    Name GetName() const;
    std::uint32_t Index() const { return m_index; }
    friend bool operator==(MemoryKey a, MemoryKey b) { return a.m_index == b.m_index; }

    /// How often a name has been looked up in this run. A tick of a tree adds nothing to it.
    static std::uint64_t NameLookups();

private:
    std::uint32_t m_index = 0;
};

/// An agent's store of values under case-sensitive keys, shared by its tree, its modules and the world around it.
///
/// Each operation takes a MemoryKey, or a Name that it looks up first.
class WorkingMemory {
public:
    /// As `Set("canPatrol", true)`, `Set("wanderAnchor", &object)` or `Set("opponent", {})`.
    void Set(MemoryKey key, MemoryValue value) { Entry(key) = std::move(value); }
    bool Has(MemoryKey key) const { return SlotOf(key) != FREE; }
    /// Nothing for a key that was never written. The reference lasts until a new key is written.
    const MemoryValue& Get(MemoryKey key) const;

    bool GetBool(MemoryKey key) const { return Get(key).AsBool(); }
    int GetInt(MemoryKey key) const { return Get(key).AsInt(); }
    float GetFloat(MemoryKey key) const { return Get(key).AsFloat(); }
    Name GetText(MemoryKey key) const { return Get(key).AsText(); }
    Vec3 GetVector(MemoryKey key) const { return Get(key).AsVector(); }
    GameObject* GetObject(MemoryKey key) const { return Get(key).AsObject(); }
    /// Lasts until that same key is written again.
    std::span<const DetectedAspect> GetAspects(MemoryKey key) const { return Get(key).AsAspects(); }
    /// The list under the key, to be refilled in place; an empty one replaces any other value.
    AspectList& EditAspects(MemoryKey key);

    void Set(Name key, MemoryValue value) { Set(MemoryKey(key), std::move(value)); }
    bool Has(Name key) const { return Has(MemoryKey(key)); }
    const MemoryValue& Get(Name key) const { return Get(MemoryKey(key)); }
    bool GetBool(Name key) const { return GetBool(MemoryKey(key)); }
    int GetInt(Name key) const { return GetInt(MemoryKey(key)); }
    float GetFloat(Name key) const { return GetFloat(MemoryKey(key)); }
    Name GetText(Name key) const { return GetText(MemoryKey(key)); }
    Vec3 GetVector(Name key) const { return GetVector(MemoryKey(key)); }
    GameObject* GetObject(Name key) const { return GetObject(MemoryKey(key)); }
    std::span<const DetectedAspect> GetAspects(Name key) const { return GetAspects(MemoryKey(key)); }
    AspectList& EditAspects(Name key) { return EditAspects(MemoryKey(key)); }

    /// The keys that something reads, against which authored memory is checked: the game declares those that its code
    /// reads, and an expression, once parsed, those that it names. They last for the run.
    static void DeclareKeys(std::span<const Name> keys);
    static void DeclareKeys(std::initializer_list<Name> keys) { DeclareKeys(std::span(keys.begin(), keys.end())); }
    static void DeclareKeys(std::span<const MemoryKey> keys);
    static bool IsDeclared(Name key);
    /// The keys under which a vector is a place in the world, as the game names them; other vectors are directions.
    static std::vector<MemoryKey>& PositionKeys();
    /// Moves the places kept under PositionKeys() along with an origin shift.
    void FollowShift(Vec3 offset);

private:
    using Index = std::uint16_t;
    static constexpr Index FREE = 0xffff;

    Index SlotOf(MemoryKey key) const { return key.Index() < m_slots.size() ? m_slots[key.Index()] : FREE; }
    MemoryValue& Entry(MemoryKey key);

    /// By the key's index, where its value stands in the list below: FREE for one that was never written. The keys of a
    /// run are few, so this takes two bytes for each.
    std::vector<Index> m_slots;
    /// In the order in which they were first written.
    std::vector<MemoryValue> m_values;
};

}
