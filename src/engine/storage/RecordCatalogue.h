#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

/// The classes and enumerations that a file may hold, with the names they have there. Nothing else is ever
/// written or built.
class RecordCatalogue {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::type_index root;  ///< the class at the top of its hierarchy
        /// Makes a default record and points at its `root` part; null for what cannot be made.
        std::shared_ptr<void> (*create)() = nullptr;
        bool isValue = false;
        int first = 0;  ///< the range of an enumeration
        int last = 0;
    };

    explicit RecordCatalogue(std::string library) : m_library(std::move(library)) {}

    /// A class. Give `Root` for one that is stored through a pointer to its base.
    template <class T, class Root = T>
    void AddClass(std::string name) {
        Entry entry{std::move(name), typeid(T), typeid(Root)};
        if constexpr (std::is_default_constructible_v<T>)
            entry.create = []() -> std::shared_ptr<void> { return std::shared_ptr<Root>(std::make_shared<T>()); };
        m_entries.push_back(std::move(entry));
    }

    /// A record without identity, which is written in place and is never null.
    template <class T>
    void AddValue(std::string name) {
        m_entries.push_back({std::move(name), typeid(T), typeid(T), nullptr, true});
    }

    /// An enumeration. A file with a value outside first..last is refused.
    template <class T>
    void AddEnum(std::string name, T first, T last) {
        m_entries.push_back({std::move(name), typeid(T), typeid(T), nullptr, true, int(first), int(last)});
    }

    const std::string& Library() const { return m_library; }

    /// Both throw NrbfError for what is not listed.
    const Entry& Get(std::type_index type) const;
    const Entry& Get(std::string_view name) const;

private:
    std::string m_library;
    std::vector<Entry> m_entries;
};

}
