/*
 * Stores scalars straight in Preferences and packs vectors and colours into one string entry each.
 * A packed value goes out through SetFloatArray and SetBytes, and comes back through GetBytes,
 * GetFloatArray and GetExactly. The typed methods expand the key with StoredKey before they call
 * down, while the array and byte methods take it as it is, so a key gets its prefix once. The
 * class holds no state of its own.
 */
#include "game/devtools/console/DebugConsolePrefs.h"

#include <bit>
#include <cstring>

#include "engine/storage/Preferences.h"
#include "game/devtools/console/DebugConsole.h"

namespace Velmorian {

// The version is part of the name, so a change of DebugConsole::VERSION leaves the earlier entries
// unread and the getters return their defaults.
std::string DebugConsolePrefs::StoredKey(std::string_view key) {
    return fmt::format("DebugConsole_{}_{}", DebugConsole::VERSION, key);
}

void DebugConsolePrefs::SetBool(std::string_view key, bool value) {
    Preferences::SetInt(StoredKey(key), value ? 1 : 0);
}

// Shares the integer format of SetInt, so a nonzero number under the same key reads as true.
bool DebugConsolePrefs::GetBool(std::string_view key, bool defValue) {
    return Preferences::GetInt(StoredKey(key), defValue ? 1 : 0) != 0;
}

void DebugConsolePrefs::SetInt(std::string_view key, int value) {
    Preferences::SetInt(StoredKey(key), value);
}

int DebugConsolePrefs::GetInt(std::string_view key, int defValue) {
    return Preferences::GetInt(StoredKey(key), defValue);
}

void DebugConsolePrefs::SetFloat(std::string_view key, float value) {
    Preferences::SetFloat(StoredKey(key), value);
}

float DebugConsolePrefs::GetFloat(std::string_view key, float defValue) {
    return Preferences::GetFloat(StoredKey(key), defValue);
}

void DebugConsolePrefs::SetString(std::string_view key, std::string value) {
    Preferences::SetString(StoredKey(key), std::move(value));
}

std::string DebugConsolePrefs::GetString(std::string_view key, std::string defValue) {
    return Preferences::GetString(StoredKey(key), std::move(defValue));
}

void DebugConsolePrefs::SetVector2(std::string_view key, Vec2 value) {
    SetFloatArray(StoredKey(key), {value.x, value.y});
}

Vec2 DebugConsolePrefs::GetVector2(std::string_view key, Vec2 defValue) {
    const auto stored = GetExactly(StoredKey(key), 2);
    return stored ? Vec2((*stored)[0], (*stored)[1]) : defValue;
}

void DebugConsolePrefs::SetVector3(std::string_view key, Vec3 value) {
    SetFloatArray(StoredKey(key), {value.x, value.y, value.z});
}

Vec3 DebugConsolePrefs::GetVector3(std::string_view key, Vec3 defValue) {
    const auto stored = GetExactly(StoredKey(key), 3);
    return stored ? Vec3((*stored)[0], (*stored)[1], (*stored)[2]) : defValue;
}

Quat DebugConsolePrefs::GetQuaternion(std::string_view key, Quat defValue) {
    const auto stored = GetExactly(StoredKey(key), 4);
    // The last stored element is the constructor's first argument: a stored {0, 0, 0, 1} becomes
    // Quat(1, 0, 0, 0).
    return stored ? Quat((*stored)[3], (*stored)[0], (*stored)[1], (*stored)[2]) : defValue;
}

void DebugConsolePrefs::SetColor(std::string_view key, Color value) {
    SetFloatArray(StoredKey(key), {value.r, value.g, value.b, value.a});
}

Color DebugConsolePrefs::GetColor(std::string_view key, Color defValue) {
    const auto stored = GetExactly(StoredKey(key), 4);
    return stored ? Color{(*stored)[0], (*stored)[1], (*stored)[2], (*stored)[3]} : defValue;
}

void DebugConsolePrefs::SetFloatArray(std::string_view key, const std::vector<float>& values) {
    Bytes bytes;
    bytes.reserve(values.size() * BYTES_PER_FLOAT);
    for (const float value : values) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        // Shifting fixes the byte order whatever the processor's own is: 1.0f has the bits
        // 0x3F800000 and is written as 00 00 80 3F.
        for (int i = 0; i < BYTES_PER_FLOAT; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    SetBytes(key, bytes);
}

std::vector<float> DebugConsolePrefs::GetFloatArray(std::string_view key) {
    const std::optional<Bytes> bytes = GetBytes(key);
    // A length that is no whole number of floats, such as 10 bytes, is refused entirely. The
    // caller sees the same empty result as for a missing key.
    if (!bytes || bytes->size() % BYTES_PER_FLOAT != 0) return {};
    std::vector<float> values;
    for (std::size_t start = 0; start < bytes->size(); start += BYTES_PER_FLOAT) {
        std::uint32_t bits = 0;
        for (int i = 0; i < BYTES_PER_FLOAT; ++i) bits |= std::uint32_t((*bytes)[start + i]) << (8 * i);
        values.push_back(std::bit_cast<float>(bits));
    }
    return values;
}

void DebugConsolePrefs::SetBytes(std::string_view key, ByteView bytes) {
    Preferences::SetString(key, EncodeBase64(bytes));
}

std::optional<Bytes> DebugConsolePrefs::GetBytes(std::string_view key) {
    // Tells a key that was never written from one that holds an empty string.
    if (!Preferences::HasKey(key)) return std::nullopt;
    return DecodeBase64(Preferences::GetString(key));
}

// The exact count lets the callers index the result unchecked. Three floats read through
// GetVector2 give its default, not the first two.
std::optional<std::vector<float>> DebugConsolePrefs::GetExactly(std::string_view key, std::size_t count) {
    std::vector<float> values = GetFloatArray(key);
    if (values.size() != count) return std::nullopt;
    return values;
}

}
