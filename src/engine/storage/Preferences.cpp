/*
 * Keeps a map of named values in memory and mirrors it to one file in the persistent data folder.
 * The free functions forward to the PreferenceFile service, which InstallStorage must have
 * installed. The service reads the file on first use and rewrites it whole on each real change.
 * Standard exceptions from reading or writing are logged and go no further.
 */
#include "engine/storage/Preferences.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/object/Runtime.h"
#include "engine/storage/Archive.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/Files.h"

namespace Engine {
namespace {

class PreferenceFile : public Service<PreferenceFile> {
public:
    using Values = std::map<std::string, Boxed, std::less<>>;

    bool Has(std::string_view key) { return Loaded().contains(key); }

    template <class T>
    T Read(std::string_view key, T defaultValue) {
        const auto found = Loaded().find(key);
        // The stored type must match exactly, with no conversion: after SetInt of 1, GetFloat
        // returns its default.
        const T* value = found == Loaded().end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }

    void Write(std::string_view key, Boxed value) {
        // Setting an equal value leaves the file alone. The same number stored as another type
        // counts as a change.
        if (Has(key) && Loaded().find(key)->second == value) return;
        // Memory changes before the file does, so after a failed write the new value still holds
        // for this run.
        Loaded()[std::string(key)] = std::move(value);
        try {
            CreateFolder(PersistentDataFolder());
            WriteFile(Path(), Archive::Write(m_catalogue, Loaded()));
        } catch (const std::exception& error) {
            Log::Error("Could not write the preferences: {}", error.what());
        }
    }

private:
    static std::string Path() { return PersistentDataFolder() + "/preferences.dat"; }

    Values& Loaded() {
        if (m_values) return *m_values;
        // The empty map is put in place first, so a missing or unreadable file leaves no values
        // and is not tried again on the next call.
        m_values.emplace();
        try {
            if (FileExists(Path())) m_values = Archive::Read<Values>(m_catalogue, ReadFile(Path()));
        } catch (const std::exception& error) {
            Log::Warning("Could not read the preferences: {}", error.what());
        }
        return *m_values;
    }

    RecordCatalogue m_catalogue{"Engine"};
    std::optional<Values> m_values;
};

}

void InstallStorage(Runtime& runtime) {
    runtime.Install<PreferenceFile>();
}

bool Preferences::HasKey(std::string_view key) {
    return PreferenceFile::Get().Has(key);
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return PreferenceFile::Get().Read(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return PreferenceFile::Get().Read(key, defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string defaultValue) {
    return PreferenceFile::Get().Read(key, std::move(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value) {
    PreferenceFile::Get().Write(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    PreferenceFile::Get().Write(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    PreferenceFile::Get().Write(key, std::move(value));
}

}
