#pragma once

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/content/Reader.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Layer.h"
#include "engine/object/TypeInfo.h"
#include "engine/object/WiredEvent.h"

// How each type of authored field is read from content and copied with its object:
//
//   bool, integers, float, std::string, Name     as they are
//   an enum class                                "Member", or { "Flag", "Flag" }
//   Vec2, Vec3, Vec4, IVec2, Quat                { x, y, z }; a rotation is { pitch, yaw, roll }
//   Color, Curve, LayerMask                      see their headers
//   vector, array, pair, optional, map           lists; a map has text, Name or enum keys
//   a record with Describe                       a table of its fields
//   a type with FromContent                      its own syntax
//   unique_ptr<T>, T an Object                   an owned part, `Subclass { ... }`; copied with its holder
//   Ref<T>                                       an asset or template by "path" or inline; `ref "Name"` in the same
//   file WiredEvent                                   call(...), or a list of them Data anything, unchecked
namespace Engine {

namespace Detail {

template <class T, template <class...> class Template>
inline constexpr bool IS_A = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IS_A<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool IS_ARRAY = false;
template <class T, std::size_t N>
inline constexpr bool IS_ARRAY<std::array<T, N>> = true;

template <class T>
concept HasOwnSyntax = requires(const Reader& reader) {
    T::FromContent(reader);
};
template <class T>
concept IsDescribed = requires {
    &T::Describe;
};

using ObjectTest = bool (*)(const Object&);

template <class T>
bool ObjectIs(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

void ReadPlain(const Reader& from, bool& to);
void ReadPlain(const Reader& from, float& to);
void ReadPlain(const Reader& from, double& to);
void ReadPlain(const Reader& from, std::string& to);
void ReadPlain(const Reader& from, Name& to);
void ReadPlain(const Reader& from, Vec2& to);
void ReadPlain(const Reader& from, Vec3& to);
void ReadPlain(const Reader& from, Vec4& to);
void ReadPlain(const Reader& from, IVec2& to);
void ReadPlain(const Reader& from, Quat& to);
void ReadPlain(const Reader& from, Color& to);
void ReadPlain(const Reader& from, Curve& to);
void ReadPlain(const Reader& from, LayerMask& to);
void ReadPlain(const Reader& from, Data& to);
double ReadInteger(const Reader& from, double min, double max);
int ReadEnum(const Reader& from, const std::vector<EnumMember>& members);
int ReadLayer(const Reader& from);
void ReadFields(const Reader& from, const TypeInfo& type, void* self);
std::unique_ptr<Object> ReadPart(const Reader& from, const TypeInfo& declared, ObjectTest fits);
Object* ReadReference(const Reader& from, const std::type_info& wanted, ObjectTest fits);
WiredCalls ReadWiredCalls(const Reader& from);
Object* Remapped(Handle original, const Remap& remap);
WiredCalls Remapped(WiredCalls calls, const Remap& remap);

template <class T>
void* SelfOf(const T& described) {
    if constexpr (std::is_base_of_v<Object, T>)
        return const_cast<Object*>(static_cast<const Object*>(&described));
    else
        return const_cast<T*>(&described);
}

template <class T>
void Read(const Reader& from, T& to);
template <class T>
void Copy(const T& from, T& to, const Remap& remap);

template <class T>
void ReadRef(const Reader& from, Ref<T>& to) {
    to = dynamic_cast<T*>(ReadReference(from, typeid(T), &ObjectIs<T>));
}

template <class T>
void CopyRef(const Ref<T>& from, Ref<T>& to, const Remap& remap) {
    to = dynamic_cast<T*>(Remapped(from.GetHandle(), remap));
}

template <class T>
void ReadList(const Reader& from, T& to) {
    from.Expect(from.Raw().IsTable(), "a list");
    if constexpr (IS_ARRAY<T>) {
        if (from.Size() != static_cast<int>(to.size())) from.Fail("expected " + std::to_string(to.size()) + " entries");
    } else {
        to.clear();
        to.resize(from.Size());
    }
    using Entry = typename T::value_type;
    for (int i = 0; i < from.Size(); ++i) {
        // A number is read as it stands: the reader of an entry, which names where it is for a fault, is made only for
        // one that is something else. A height field has many thousands.
        if constexpr (std::is_same_v<Entry, float> || std::is_same_v<Entry, double>) {
            const Data& entry = from.Raw()[i];
            if (entry.IsNumber() && !std::isnan(entry.Number())) {
                to[i] = static_cast<Entry>(entry.Number());
                continue;
            }
        }
        if constexpr (std::is_same_v<Entry, bool>)
            to[i] = from[i].template As<bool>();
        else
            Read(from[i], to[i]);
    }
}

template <class T>
void Read(const Reader& from, T& to) {
    if constexpr (HasOwnSyntax<T>) {
        to = T::FromContent(from);
    } else if constexpr (IsDescribed<T>) {
        ReadFields(from, TypeOf<T>(), SelfOf(to));
    } else if constexpr (std::is_enum_v<T>) {
        to = static_cast<T>(ReadEnum(from, EnumMembers<T>()));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        to = static_cast<T>(ReadInteger(from, static_cast<double>(std::numeric_limits<T>::min()),
                                        static_cast<double>(std::numeric_limits<T>::max())));
    } else if constexpr (IS_A<T, Ref>) {
        ReadRef(from, to);
    } else if constexpr (IS_A<T, WiredEvent>) {
        to.calls = ReadWiredCalls(from);
    } else if constexpr (IS_A<T, std::unique_ptr>) {
        using Part = typename T::element_type;
        to.reset(static_cast<Part*>(ReadPart(from, TypeOf<Part>(), &ObjectIs<Part>).release()));
    } else if constexpr (IS_A<T, std::vector> || IS_ARRAY<T>) {
        ReadList(from, to);
    } else if constexpr (IS_A<T, std::optional>) {
        Read(from, to.emplace());
    } else if constexpr (IS_A<T, std::pair>) {
        from.Expect(from.Size() == 2, "a pair");
        Read(from[0], to.first);
        Read(from[1], to.second);
    } else if constexpr (IS_A<T, std::map> || IS_A<T, std::unordered_map>) {
        from.Expect(from.Raw().IsTable(), "a table");
        for (const auto& entry : from.Raw().Named()) {
            const Data key = entry.first;
            Read(from[entry.first], to[Reader(key, from.Where()).As<typename T::key_type>()]);
        }
    } else {
        ReadPlain(from, to);
    }
}

template <class T>
void Copy(const T& from, T& to, const Remap& remap) {
    if constexpr (IsDescribed<T> && !HasOwnSyntax<T>) {
        TypeOf<T>().CopyFields(SelfOf(from), SelfOf(to), remap);
    } else if constexpr (IS_A<T, Ref>) {
        CopyRef(from, to, remap);
    } else if constexpr (IS_A<T, WiredEvent>) {
        to.calls = Remapped(from.calls, remap);
    } else if constexpr (IS_A<T, std::unique_ptr>) {
        to = from ? Clone(*from, remap) : nullptr;
    } else if constexpr ((IS_A<T, std::vector> || IS_ARRAY<T>)&&!std::is_same_v<T, std::vector<bool>>) {
        if constexpr (!IS_ARRAY<T>) to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) Copy(from[i], to[i], remap);
    } else if constexpr (IS_A<T, std::optional>) {
        to.reset();
        if (from) Copy(*from, to.emplace(), remap);
    } else if constexpr (IS_A<T, std::pair>) {
        Copy(from.first, to.first, remap);
        Copy(from.second, to.second, remap);
    } else if constexpr (IS_A<T, std::map> || IS_A<T, std::unordered_map>) {
        to.clear();
        for (const auto& [key, value] : from) Copy(value, to[key], remap);
    } else {
        to = from;
    }
}

template <class T>
void ReadErased(const Reader& from, void* field) {
    Read(from, *static_cast<T*>(field));
}

template <class T>
void CopyErased(const void* from, void* to, const Remap& remap) {
    Copy(*static_cast<const T*>(from), *static_cast<T*>(to), remap);
}

}

template <class T>
T Reader::As() const {
    T value{};
    Detail::Read(*this, value);
    return value;
}

template <class T>
T Reader::Get(std::string_view key) const {
    return (*this)[key].As<T>();
}

template <class T>
T Reader::Get(std::string_view key, T fallback) const {
    return Has(key) ? Get<T>(key) : std::move(fallback);
}

}
