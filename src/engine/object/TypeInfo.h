#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/Name.h"
#include "engine/object/Event.h"
#include "engine/object/Routine.h"

namespace Engine {

class Reader;
class Value;

/// While a tree is copied: each original, with its copy.
using Remap = std::unordered_map<const Object*, Object*>;

struct FieldInfo {
    Name name;  ///< Empty for the field that takes a table's list part.
    Detail::MemberBytes member;
    /// `self` is the Object base of an object, or the record itself.
    void* (*locate)(void* self, Detail::MemberBytes member) = nullptr;
    void (*read)(const Reader& from, void* field) = nullptr;
    void (*copy)(const void* from, void* to, const Remap& remap) = nullptr;
};

struct MessageInfo {
    Name name;
    Detail::MemberBytes method;
    /// Gives the routine to start when the handler is one.
    Routine (*call)(Object& self, Detail::MemberBytes method, const Value& argument) = nullptr;
    bool isRoutine = false;
};

/// What Describe() said about a class, its bases included.
struct TypeInfo {
    std::string name;
    std::unique_ptr<Object> (*create)() = nullptr;  ///< None for an abstract class or a record.
    std::vector<FieldInfo> fields;
    /// One bit for each message that it answers, picked by the name's hash: most sends reach a class that answers
    /// nothing of the kind, which then looks no further.
    std::uint64_t messageBits = 0;
    std::vector<MessageInfo> messages;
    int creationOrder = 0;
    int updateOrder = 0;

    const FieldInfo* FindField(Name field) const;
    const MessageInfo* FindMessage(Name message) const;
    static std::uint64_t MessageBit(Name message) { return std::uint64_t{1} << (message.Hash() & 63); }
    void CopyFields(const void* from, void* to, const Remap& remap) const;
};

/// The description of a class or record, made and registered on first use. Defined in Type.h.
template <class T>
const TypeInfo& TypeOf();

/// A registered class by the name that content uses, or none.
const TypeInfo* FindType(std::string_view name);
/// Every registered class, by name.
std::vector<const TypeInfo*> AllTypes();

/// A new object of the same class with copies of the authored fields.
std::unique_ptr<Object> CloneObject(const Object& original, const Remap& remap = {});

template <class T>
std::unique_ptr<T> Clone(const T& original, const Remap& remap = {}) {
    return std::unique_ptr<T>(static_cast<T*>(CloneObject(original, remap).release()));
}

namespace Detail {

/// The entry of a class, made empty but for its name when there is none yet.
TypeInfo& TypeEntry(const std::type_info& type);
void PublishType(const TypeInfo& type);

}

}
