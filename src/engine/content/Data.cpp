/*
 * Keeps a Lua-like value in a variant whose table alternative is a shared, constant Table. Lookups
 * by name, index or class name go through EntriesOf, which puts an empty table in place of other
 * kinds, so a chain such as a["x"]["y"] needs no checks and ends in nil. The scalar getters are
 * strict instead: they pass through Require, which throws on another kind.
 */
#include "engine/content/Data.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/math/Math.h"

namespace Engine {

namespace {

const Data::Table& EntriesOf(const Data& data) {
    static const Data::Table none;
    return data.IsTable() ? *data.GetTable() : none;
}

const Data& Nil() {
    static const Data nil;
    return nil;
}

void Require(bool condition, std::string_view kind, const Data& found) {
    if (!condition) throw std::invalid_argument(fmt::format("expected a {}, found {}", kind, found.KindName()));
}

std::string_view KeyOf(const std::pair<std::string, Data>& field) {
    return field.first;
}

}

Data::Data(Table table) {
    // The lookup by name is a binary search, so the fields must be in order before the table
    // becomes const.
    std::ranges::sort(table.fields, {}, KeyOf);
    m_value = std::make_shared<const Table>(std::move(table));
}

Data Data::FromList(List items) {
    return Data(Table{{}, std::move(items), {}});
}

Data Data::FromFields(Fields fields) {
    return Data(Table{{}, {}, std::move(fields)});
}

std::string_view Data::KindName() const {
    // Indexed by the variant's alternative, so the order must match the declaration of m_value.
    constexpr std::string_view NAMES[] = {"nil", "boolean", "number", "string", "table"};
    return NAMES[m_value.index()];
}

bool Data::Bool() const {
    Require(IsBool(), "boolean", *this);
    return std::get<bool>(m_value);
}

double Data::Number() const {
    Require(IsNumber(), "number", *this);
    return std::get<double>(m_value);
}

int Data::Int() const {
    // Casting a double beyond int's range is undefined, hence the clamp: 1e12 gives 2147483647. A
    // fraction is cut, so 2.9 gives 2.
    return static_cast<int>(Clamp<double>(Number(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const std::string& Data::Text() const {
    Require(IsText(), "string", *this);
    return std::get<std::string>(m_value);
}

const Data::List& Data::Items() const {
    return EntriesOf(*this).items;
}

const Data::Fields& Data::Named() const {
    return EntriesOf(*this).fields;
}

const Data& Data::operator[](std::string_view key) const {
    const Fields& fields = Named();
    // This finds the first name not less than the key, which may be a different one, so equality
    // is tested too.
    const auto field = std::ranges::lower_bound(fields, key, {}, KeyOf);
    return field != fields.end() && field->first == key ? field->second : Nil();
}

const Data& Data::operator[](std::size_t index) const {
    // A negative int, cast by the header's overload, becomes a huge index and gives nil too.
    return index < Items().size() ? Items()[index] : Nil();
}

std::string_view Data::ClassName() const {
    return EntriesOf(*this).className;
}

const Data::Table* Data::GetTable() const {
    const auto* table = std::get_if<std::shared_ptr<const Table>>(&m_value);
    return table ? table->get() : nullptr;
}

}
