/*
 * Follows a value down through tables while building the text of its place, so that a fault names
 * the exact field. A missing entry gives a reader of nil, and the complaint is left to the read
 * that needs a value.
 */
#include "engine/content/Reader.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine {

Reader Reader::operator[](std::string_view key) const {
    return {Raw()[key], fmt::format("{}.{}", m_where, key), m_scope};
}

Reader Reader::operator[](int index) const {
    // Places count from 1 as Lua does, so index 0 shows as "[1]".
    return {Raw()[index], fmt::format("{}[{}]", m_where, index + 1), m_scope};
}

void Reader::AllowOnly(std::initializer_list<std::string_view> keys) const {
    Expect(Raw().IsTable(), "a table");
    for (const auto& [key, value] : Raw().Named())
        if (std::ranges::find(keys, key) == keys.end())
            (*this)[key].Fail(fmt::format("unknown field; there are {}", fmt::join(keys, ", ")));
}

void Reader::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", m_where, problem));
}

void Reader::Expect(bool condition, std::string_view what) const {
    if (condition) return;
    const Data& data = Raw();
    if (data.IsText()) Fail(fmt::format("expected {}, found \"{}\"", what, data.Text()));
    if (data.IsNumber()) Fail(fmt::format("expected {}, found {}", what, data.Number()));
    // A table made by a constructor is reported by that name, as "found Mesh".
    Fail(fmt::format("expected {}, found {}", what, data.ClassName().empty() ? data.KindName() : data.ClassName()));
}

}
