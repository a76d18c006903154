/*
 * Keeps one description per class and looks up classes, fields and messages by name.
 * Detail::TypeEntry makes the entry, Detail::PublishType puts its address into the name table that
 * FindType and AllTypes read, and CloneObject builds a copy from the entry's create function and
 * field copiers.
 */
#include "engine/object/TypeInfo.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <typeindex>

#include <cxxabi.h>

namespace Engine {

namespace {

std::map<std::string, const TypeInfo*, std::less<>>& PublishedTypes() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}

// The backward search starts at the first '<', so a scope inside template arguments is not taken
// for the class's own: Engine::Pool<Game::Item> gives Pool<Game::Item>.
std::string UnqualifiedName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    const std::string name = spelled ? spelled.get() : type.name();
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}

const FieldInfo* TypeInfo::FindField(Name field) const {
    const auto found = std::ranges::find(fields, field, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

const MessageInfo* TypeInfo::FindMessage(Name message) const {
    // A clear bit rules the message out. A set bit does not prove it, as hashes 5 and 69 share bit
    // 5, so the list is still searched.
    if (!(messageBits & MessageBit(message))) return nullptr;
    for (const MessageInfo& candidate : messages)
        if (candidate.name == message) return &candidate;
    return nullptr;
}

void TypeInfo::CopyFields(const void* from, void* to, const Remap& remap) const {
    for (const FieldInfo& field : fields)
        field.copy(field.locate(const_cast<void*>(from), field.member), field.locate(to, field.member), remap);
}

const TypeInfo* FindType(std::string_view name) {
    const auto found = PublishedTypes().find(name);
    return found == PublishedTypes().end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> AllTypes() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : PublishedTypes()) types.push_back(type);
    return types;
}

std::unique_ptr<Object> CloneObject(const Object& original, const Remap& remap) {
    const TypeInfo& type = original.GetType();
    if (!type.create) throw std::logic_error(type.name + " cannot be copied: it is not registered");
    std::unique_ptr<Object> copy = type.create();
    type.CopyFields(&original, copy.get(), remap);
    return copy;
}

TypeInfo& Detail::TypeEntry(const std::type_info& type) {
    // Rehashing this map does not move its elements, so the addresses kept in the name table stay
    // valid.
    static std::unordered_map<std::type_index, TypeInfo> entries;
    const auto [entry, isNew] = entries.try_emplace(type);
    if (isNew) entry->second.name = UnqualifiedName(type);
    return entry->second;
}

void Detail::PublishType(const TypeInfo& type) {
    // Publishing the same entry again passes. A different entry under the same unqualified name
    // throws, and the first stays.
    if (PublishedTypes().try_emplace(type.name, &type).first->second != &type)
        throw std::logic_error("Two classes are registered as " + type.name);
}

}
