#pragma once

#include <functional>
#include <string_view>

namespace Velmorian {

/// The few values that follow the player's account instead of a save: gems and the keys of the world map.
/// While signed out, writes are dropped and reads give their default, as they do for a value of another type.
class ICloudStorage {
public:
    /// The name of the account's snapshot that holds these values; lists of cloud saves leave it out.
    static constexpr std::string_view SAVE_ID = "a98e6b015f764b8f87a4e07089c90daf";

    virtual ~ICloudStorage() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsSaving() const { return false; }
    virtual bool IsLoading() const { return false; }
    bool IsSyncing() const { return IsSaving() || IsLoading(); }
    /// Calls back once the values of the account have arrived, or at once when no download is under way.
    // By value, so that a store still downloading can keep it. NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void WhenLoaded(std::function<void()> then) { then(); }

    /// Uploads pending changes now instead of at the next interval.
    virtual void Save() = 0;
    /// Called every frame.
    virtual void Update() = 0;

    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
};

}
