#pragma once

#include <string_view>

namespace Velmorian {

/// The few values that follow the player's account instead of a save: gems and the keys of the world map.
/// While signed out, writes are dropped and reads give their default, as they do for a value of another type.
class ICloudStorage {
public:
    virtual ~ICloudStorage() = default;

    virtual bool IsAvailable() const = 0;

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
