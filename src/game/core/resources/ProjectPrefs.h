#pragma once

#include "game/Common.h"

#include <map>
#include <variant>

namespace Velmorian {

/// Settings of the project rather than of a player, from the asset "ProjectPrefs". Changes last for the run.
/// A read gives its default when the asset or the key is missing, or when the value has another type.
class ProjectPrefs final : public Asset {
public:
    static void Describe(Type<ProjectPrefs>& type);

    static bool GetBool(const std::string& key, bool defValue) { return Get(key, defValue); }
    static int GetInt(const std::string& key, int defValue) { return Get(key, defValue); }
    static float GetFloat(const std::string& key, float defValue) { return Get(key, defValue); }
    static std::string GetString(const std::string& key, std::string defValue) { return Get(key, std::move(defValue)); }

    static void SetBool(const std::string& key, bool value) { Set(key, value); }
    static void SetInt(const std::string& key, int value) { Set(key, value); }
    static void SetFloat(const std::string& key, float value) { Set(key, value); }
    static void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

private:
    struct Entry {
        /// A number is an int unless it has a fraction or is written `{ float = 2 }`.
        static Entry FromContent(const Reader& reader);

        std::variant<bool, int, float, std::string> value;
    };

    static const Entry* Find(const std::string& key);
    static void Set(const std::string& key, decltype(Entry::value) value);

    template <class T>
    static T Get(const std::string& key, T defValue) {
        const Entry* entry = Find(key);
        const T* value = entry ? std::get_if<T>(&entry->value) : nullptr;
        return value ? *value : defValue;
    }

    std::map<std::string, Entry> m_data;
};

}
