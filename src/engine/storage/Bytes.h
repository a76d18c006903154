#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// UTF-8 to UTF-16 code units, little-endian, without a terminator. What is not UTF-8 becomes U+FFFD.
Bytes EncodeUtf16(std::string_view text);
/// The inverse of EncodeUtf16. A lone surrogate becomes U+FFFD; an odd last byte is dropped.
std::string DecodeUtf16(ByteView bytes);

std::string EncodeBase64(ByteView bytes);
/// None for text that is not padded base64.
std::optional<Bytes> DecodeBase64(std::string_view text);

/// A random 128-bit id as 32 lower-case hexadecimal digits. It draws nothing from the game's generator.
std::string NewUniqueId();

}
