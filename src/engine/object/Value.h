#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Name.h"
#include "engine/object/Ref.h"

namespace Engine {

/// The dynamically typed argument of a message: nothing, a number, a flag, a text, an Object (by pointer, reference or
/// Ref) or a record, which is copied.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) : m_value(Handle{}) {}
    template <class T>
    Value(const T& value) : m_value(Box(value)) {}

    bool IsEmpty() const { return !m_value.has_value(); }

    /// The value as a handler's parameter type. Numbers, flags and enums convert to one another, texts to Name and
    /// string_view, objects to any pointer or reference that they are. Throws when it does not fit.
    template <class Parameter>
    decltype(auto) As() const {
        using T = std::remove_cvref_t<Parameter>;
        if constexpr (std::is_same_v<T, Value>) {
            return (*this);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(static_cast<int>(Number()));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(Number());
        } else if constexpr (std::is_same_v<T, Name> || std::is_same_v<T, std::string_view>) {
            return T(Record<std::string>());
        } else if constexpr (std::is_pointer_v<T>) {
            return dynamic_cast<T>(Record<Handle>().Resolve());
        } else if constexpr (std::is_base_of_v<Object, T> || std::is_abstract_v<T>) {
            T* object = As<T*>();
            if (!object) ThrowMismatch();
            return *object;
        } else {
            return Record<T>();
        }
    }

private:
    template <class T>
    static std::any Box(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            return static_cast<double>(value);
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(value);
        else if constexpr (std::is_same_v<T, Name>)
            return value.String();
        else if constexpr (std::is_pointer_v<T>)
            return Ref<std::remove_pointer_t<T>>(value).GetHandle();
        else if constexpr (requires { value.GetHandle(); })
            return value.GetHandle();
        else
            return value;
    }

    template <class T>
    const T& Record() const {
        const T* record = std::any_cast<T>(&m_value);
        if (!record) ThrowMismatch();
        return *record;
    }

    /// A missing argument counts as 0.
    double Number() const { return IsEmpty() ? 0.0 : Record<double>(); }
    [[noreturn]] static void ThrowMismatch();

    std::any m_value;
};

}
