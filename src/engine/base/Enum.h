#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

struct EnumMember {
    std::string_view name;
    int value = 0;
};

namespace Detail {

constexpr int DENSE_ENUM_VALUES = 65;
constexpr int PROBED_ENUM_VALUES = DENSE_ENUM_VALUES + 25;

constexpr int ProbedEnumValue(int probe) {
    return probe < DENSE_ENUM_VALUES ? probe - 1 : 64 << (probe - DENSE_ENUM_VALUES);
}

/// The compiler spells a declared enumerator by name and any other value as a cast.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Probes>
const char* SpellEnum(std::integer_sequence<int, Probes...>) {
    return SpellValues<static_cast<E>(static_cast<std::underlying_type_t<E>>(ProbedEnumValue(Probes)))...>();
}

std::vector<EnumMember> ParseEnumSpelling(std::string_view spelling);
std::optional<int> FindEnumValue(const std::vector<EnumMember>& members, std::string_view name);
std::string_view FindEnumName(const std::vector<EnumMember>& members, int value);

}

/// The members of an `enum class` whose values are -1 to 63 or powers of two, in ascending order.
template <class E>
const std::vector<EnumMember>& EnumMembers() {
    static const std::vector<EnumMember> members =
        Detail::ParseEnumSpelling(Detail::SpellEnum<E>(std::make_integer_sequence<int, Detail::PROBED_ENUM_VALUES>()));
    return members;
}

/// Empty for a value that is no member.
template <class E>
std::string_view EnumName(E value) {
    return Detail::FindEnumName(EnumMembers<E>(), static_cast<int>(value));
}

/// Finds a member by name, ignoring case.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    if (const auto value = Detail::FindEnumValue(EnumMembers<E>(), name)) return static_cast<E>(*value);
    return std::nullopt;
}

}
