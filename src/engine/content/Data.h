#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A Lua value without Lua: nil, a flag, a number, a text or a table. Tables are shared, so copies are cheap.
class Data {
public:
    struct Table;
    using List = std::vector<Data>;
    using Fields = std::vector<std::pair<std::string, Data>>;

    Data() = default;
    Data(bool flag) : m_value(flag) {}
    Data(int number) : m_value(static_cast<double>(number)) {}
    Data(double number) : m_value(number) {}
    Data(std::string text) : m_value(std::move(text)) {}
    Data(std::string_view text) : m_value(std::string(text)) {}
    Data(const char* text) : m_value(std::string(text)) {}
    explicit Data(Table table);

    static Data FromList(List items);
    static Data FromFields(Fields fields);

    bool IsNil() const { return m_value.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(m_value); }
    bool IsNumber() const { return std::holds_alternative<double>(m_value); }
    bool IsText() const { return std::holds_alternative<std::string>(m_value); }
    bool IsTable() const { return GetTable() != nullptr; }
    /// "nil", "boolean", "number", "string" or "table".
    std::string_view KindName() const;

    // These throw when the value is of another kind.
    bool Bool() const;
    double Number() const;
    float Float() const { return static_cast<float>(Number()); }
    int Int() const;
    const std::string& Text() const;

    // Anything but a table has no entries, and a missing entry is nil.
    const List& Items() const;
    /// Sorted by name.
    const Fields& Named() const;
    const Data& operator[](std::string_view key) const;
    const Data& operator[](std::size_t index) const;
    const Data& operator[](int index) const { return (*this)[static_cast<std::size_t>(index)]; }
    /// The constructor that made the table, as "Mesh" for `Mesh { ... }`; else empty.
    std::string_view ClassName() const;

    /// The same for every use of one Lua table; none for other kinds.
    const Table* GetTable() const;

private:
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<const Table>> m_value;
};

struct Data::Table {
    std::string className;
    List items;
    Fields fields;
};

}
