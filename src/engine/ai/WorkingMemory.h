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

/// An agent's store of values under case-sensitive keys, shared by its tree, its modules and the world around it.
class WorkingMemory {
public:
    /// As `Set("canPatrol", true)`, `Set("wanderAnchor", &object)` or `Set("opponent", {})`.
    void Set(Name key, MemoryValue value) { Entry(key) = std::move(value); }
    bool Has(Name key) const;
    /// Nothing for a key that was never written. The reference lasts until a new key is written.
    const MemoryValue& Get(Name key) const;

    bool GetBool(Name key) const { return Get(key).AsBool(); }
    int GetInt(Name key) const { return Get(key).AsInt(); }
    float GetFloat(Name key) const { return Get(key).AsFloat(); }
    Name GetText(Name key) const { return Get(key).AsText(); }
    Vec3 GetVector(Name key) const { return Get(key).AsVector(); }
    GameObject* GetObject(Name key) const { return Get(key).AsObject(); }
    /// Lasts until that same key is written again.
    std::span<const DetectedAspect> GetAspects(Name key) const { return Get(key).AsAspects(); }

    /// The list under the key, to be refilled in place; an empty one replaces any other value.
    AspectList& EditAspects(Name key);

    /// The keys that something reads, against which authored memory is checked: the game declares those that its code
    /// reads, and an expression, once parsed, those that it names. They last for the run.
    static void DeclareKeys(std::span<const Name> keys);
    static void DeclareKeys(std::initializer_list<Name> keys) { DeclareKeys(std::span(keys.begin(), keys.end())); }
    static bool IsDeclared(Name key);
    /// The keys under which a vector is a place in the world, as the game names them; other vectors are directions.
    static std::vector<Name>& PositionKeys();
    /// Moves the places kept under PositionKeys() along with an origin shift.
    void FollowShift(Vec3 offset);

private:
    using Index = std::uint16_t;
    static constexpr Index FREE = 0xffff;

    std::size_t SlotOf(std::uint64_t hash) const;
    MemoryValue& Entry(Name key);
    void Grow();

    /// An open hash table of indices into the two lists below, at most three quarters full: a tree reads dozens of keys
    /// in every tick, and small slots keep those lookups to a few cache lines. A longer probe reads more of the hashes,
    /// which a tick reads most of anyway.
    std::vector<Index> m_slots = std::vector<Index>(64, FREE);
    /// The hash of each key, in the order in which they were first written.
    std::vector<std::uint64_t> m_hashes;
    std::vector<MemoryValue> m_values;
};

}
