#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "engine/object/Object.h"

namespace Engine {

[[noreturn]] void ThrowNoneDereferenced();

/// A weak reference that reads as none once its target is destroyed. It converts to and from a plain pointer.
/// T is an Object or an interface of one; it need only be complete where a Ref is made from a pointer.
/// Dereferencing none throws, which is logged and ends the current callback.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target), m_handle(target ? HandleOf(*target) : Handle{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other)
        : m_target(other.Get()), m_handle(other.GetHandle()) {}

    T* Get() const { return m_handle.IsAlive() ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_handle.IsAlive()) ThrowNoneDereferenced();
        return *m_target;
    }

    Handle GetHandle() const { return m_handle; }

private:
    static Handle HandleOf(const T& target) {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const Object&>(target).GetHandle();
        else
            return dynamic_cast<const Object&>(target).GetHandle();
    }

    T* m_target = nullptr;
    Handle m_handle;
};

namespace Detail {

template <class T>
std::string TextOf(const Ref<T>& ref) {
    if (!ref) return "None";
    if constexpr (std::is_base_of_v<Object, T>)
        return ref->ToString();
    else
        return dynamic_cast<const Object&>(*ref).ToString();
}

}

}

/// In the log, an object prints as its ToString() and a reference to nothing as "None".
template <class T>
struct fmt::formatter<Engine::Ref<T>> : fmt::formatter<fmt::string_view> {
    auto format(const Engine::Ref<T>& ref, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(Engine::Detail::TextOf(ref), context);
    }
};

template <class T>
requires std::is_base_of_v<Engine::Object, T>
struct fmt::formatter<T> : fmt::formatter<Engine::Ref<T>> {
    auto format(const T& object, fmt::format_context& context) const {
        return fmt::formatter<Engine::Ref<T>>::format(const_cast<T&>(object), context);
    }
};
