#pragma once

#include <type_traits>

namespace Velmorian {

/// Treats the values of an enumeration as sets of bits.
class EnumExtensions {
public:
    /// Whether every bit of `value` is set in `flags`.
    template <class T>
    requires std::is_enum_v<T>
    static constexpr bool Has(T flags, T value) { return (int(flags) & int(value)) == int(value); }

    template <class T>
    requires std::is_enum_v<T>
    static constexpr bool Is(T flags, T value) { return flags == value; }

    template <class T>
    requires std::is_enum_v<T>
    static constexpr T Add(T flags, T value) { return T(int(flags) | int(value)); }

    template <class T>
    requires std::is_enum_v<T>
    static constexpr T Remove(T flags, T value) { return T(int(flags) & ~int(value)); }
};

}
