#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Engine {

/// An interned, case-sensitive string: written as text, compared as an integer, free to copy.
/// A literal is hashed in place (at compile time in a `constexpr Name`); other text is interned for good.
class Name {
public:
    constexpr Name() = default;

    /// For string literals only: the text is not copied.
    template <std::size_t N>
    constexpr Name(const char (&literal)[N]) : m_hash(HashOf({literal, N - 1})), m_text(literal) {}

    Name(std::string_view text);
    Name(const std::string& text) : Name(std::string_view(text)) {}
    template <std::same_as<const char*> Pointer>
    Name(const Pointer& text) : Name(std::string_view(text)) {}

    constexpr std::uint64_t Hash() const { return m_hash; }
    constexpr std::string_view Text() const { return m_text; }
    std::string String() const { return m_text; }
    constexpr bool IsEmpty() const { return m_hash == EMPTY_HASH; }

    friend constexpr bool operator==(Name a, Name b) { return a.m_hash == b.m_hash; }
    /// The same in every run, but not alphabetical.
    friend constexpr bool operator<(Name a, Name b) { return a.m_hash < b.m_hash; }

private:
    static constexpr std::uint64_t EMPTY_HASH = 0xcbf29ce484222325;

    static constexpr std::uint64_t HashOf(std::string_view text) {
        std::uint64_t hash = EMPTY_HASH;
        for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
        return hash;
    }

    std::uint64_t m_hash = EMPTY_HASH;
    const char* m_text = "";
};

}

template <>
struct std::hash<Engine::Name> {
    std::size_t operator()(Engine::Name name) const noexcept { return name.Hash(); }
};

template <>
struct fmt::formatter<Engine::Name> : fmt::formatter<fmt::string_view> {
    auto format(Engine::Name name, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(name.Text(), context);
    }
};
