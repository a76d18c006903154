#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {
class Archive;
}

namespace Velmorian {

/// Values by name: the settings, and what is carried across a scene change. SaveKeys.h has the names.
class DataStorage {
public:
    using Value = std::variant<bool, int, float, std::string>;

    void Set(std::string_view key, Value value) { m_storage[std::string(key)] = std::move(value); }

    /// `defaultValue` when the key is missing or holds another type: an int never reads as a float.
    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        const auto found = m_storage.find(key);
        const T* value = found == m_storage.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }

    bool Has(std::string_view key) const { return m_storage.contains(key); }
    /// Null when the key is missing.
    const Value* Find(std::string_view key) const {
        const auto found = m_storage.find(key);
        return found == m_storage.end() ? nullptr : &found->second;
    }
    void Delete(std::string_view key) { m_storage.erase(std::string(key)); }
    void DeleteAll() { m_storage.clear(); }

    void Members(Engine::Archive& archive);

private:
    std::map<std::string, Value, std::less<>> m_storage;
};

}
