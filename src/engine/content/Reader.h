#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/content/Data.h"

namespace Engine {

class GameObject;

/// A fault in a content file; the text names the file and the field. It ends the program with a failure.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A content value together with where it stands, so that a fault can be named.
///
/// Described classes never see one. A value type with a syntax of its own provides
/// `static T FromContent(const Reader& reader)` and can then be a field.
class Reader {
public:
    /// The data must outlive the reader. `scope` is the object from which `ref "Name"` is resolved.
    Reader(const Data& data, std::string where, GameObject* scope = nullptr)
        : m_data(&data), m_where(std::move(where)), m_scope(scope) {}

    const Data& Raw() const { return *m_data; }
    const std::string& Where() const { return m_where; }
    GameObject* Scope() const { return m_scope; }

    bool Has(std::string_view key) const { return !Raw()[key].IsNil(); }
    /// The number of unnamed entries.
    int Size() const { return static_cast<int>(Raw().Items().size()); }
    Reader operator[](std::string_view key) const;
    /// From 0.
    Reader operator[](int index) const;

    // The typed reads take any type of Fields.h, where they are defined.
    template <class T>
    T As() const;
    /// A field that must be there.
    template <class T>
    T Get(std::string_view key) const;
    template <class T>
    T Get(std::string_view key, T fallback) const;

    /// Fails unless this is a table whose named entries are all among the keys.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails with "expected <what>, found <kind>" unless the condition holds.
    void Expect(bool condition, std::string_view what) const;

private:
    const Data* m_data;
    std::string m_where;
    GameObject* m_scope;
};

}
