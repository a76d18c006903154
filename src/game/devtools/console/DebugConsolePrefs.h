#pragma once

#include <optional>

#include "engine/storage/Bytes.h"
#include "game/Common.h"

namespace Velmorian {

/// The console window's layout in the device's preferences. Keys are stored as "DebugConsole_<version>_<key>", except
/// those of the float-array and byte operations, which are stored as given. A missing or unreadable value reads as the
/// default.
class DebugConsolePrefs {
public:
    static constexpr int BYTES_PER_FLOAT = 4;

    static std::string StoredKey(std::string_view key);

    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defValue);
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defValue);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defValue);
    static void SetString(std::string_view key, std::string value);
    static std::string GetString(std::string_view key, std::string defValue);

    static void SetVector2(std::string_view key, Vec2 value);
    static Vec2 GetVector2(std::string_view key, Vec2 defValue = {0, 0});
    static void SetVector3(std::string_view key, Vec3 value);
    static Vec3 GetVector3(std::string_view key, Vec3 defValue = {0, 0, 0});
    static Quat GetQuaternion(std::string_view key, Quat defValue = Quat(1, 0, 0, 0));
    static void SetColor(std::string_view key, Color value);
    static Color GetColor(std::string_view key, Color defValue = Color{1, 1, 1, 1});

    /// 4-byte little-endian floats, one after another, through SetBytes.
    static void SetFloatArray(std::string_view key, const std::vector<float>& values);
    static std::vector<float> GetFloatArray(std::string_view key);
    /// A string preference holding the bytes in base64.
    static void SetBytes(std::string_view key, ByteView bytes);
    static std::optional<Bytes> GetBytes(std::string_view key);

private:
    /// The stored array when it has exactly `count` elements.
    static std::optional<std::vector<float>> GetExactly(std::string_view key, std::size_t count);
};

}
