/*
 * Converts text and bytes between encodings: UTF-8 to UTF-16 and back, base64 both ways, and
 * random numbers to hexadecimal ids. EncodeUtf16 takes UTF-8 apart one code point at a time and
 * DecodeUtf16 puts it together again; both replace faulty input and go on. DecodeBase64 instead
 * gives up at the first faulty digit. Nothing here keeps state between calls.
 */
#include "engine/storage/Bytes.h"

#include <fmt/format.h>

#include <bit>
#include <random>

namespace Engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t FIRST_PAIRED = 0x10000;

// The mask drops the low 11 bits, so both halves, 0xD800 to 0xDFFF, match.
bool IsSurrogate(char32_t code) {
    return (code & ~0x7FFu) == HIGH_SURROGATES;
}

// The text must not be empty. At least the lead byte is taken, so the caller's loop always
// advances. The bytes E2 82 AC give 2, then 0x82, then 0x20AC.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = std::uint8_t(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;
    char32_t code = lead & (0xFFu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, since it may begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code > 0x10FFFF || IsSurrogate(code) ? REPLACEMENT : code;
}

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) return text.push_back(char(code));
    const int trailing = code < 0x800 ? 1 : code < FIRST_PAIRED ? 2 : 3;
    // Shifting 0xFF80 leaves the lead byte's marker in the low eight bits: C0, E0 or F0 for one,
    // two or three trailing bytes.
    text.push_back(char(0xFF80 >> trailing | code >> 6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) text.push_back(char(0x80 | (code >> 6 * i & 0x3F)));
}

}

Bytes EncodeUtf16(std::string_view text) {
    Bytes bytes;
    bytes.reserve(text.size() * 2);
    const auto append = [&](char32_t unit) {
        bytes.push_back(std::uint8_t(unit));
        bytes.push_back(std::uint8_t(unit >> 8));
    };
    while (!text.empty()) {
        const char32_t code = TakeCodePoint(text);
        if (code < FIRST_PAIRED) {
            append(code);
        } else {
            append(HIGH_SURROGATES + ((code - FIRST_PAIRED) >> 10));
            // U+1F600 becomes D83D DE00. The low half needs no subtraction, since FIRST_PAIRED has
            // no bits among the lowest ten.
            append(LOW_SURROGATES + (code & 0x3FF));
        }
    }
    return bytes;
}

std::string DecodeUtf16(ByteView bytes) {
    const std::size_t units = bytes.size() / 2;
    // Past the end this gives 0, which is no low surrogate, so a high one in last place stays
    // unpaired.
    const auto unit = [&](std::size_t i) { return char32_t(i < units ? bytes[2 * i] | bytes[2 * i + 1] << 8 : 0); };
    std::string text;
    for (std::size_t i = 0; i < units; ++i) {
        char32_t code = unit(i);
        if ((code & ~0x3FFu) == HIGH_SURROGATES && (unit(i + 1) & ~0x3FFu) == LOW_SURROGATES)
            code = FIRST_PAIRED + ((code & 0x3FF) << 10 | (unit(++i) & 0x3FF));
        AppendUtf8(text, IsSurrogate(code) ? REPLACEMENT : code);
    }
    return text;
}

std::string EncodeBase64(ByteView bytes) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - start);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < count; ++i) group |= std::uint32_t(bytes[start + i]) << (16 - 8 * i);
        // One byte gives two digits and two bytes give three; "=" fills the rest. The byte 4D
        // becomes "TQ==".
        for (std::size_t i = 0; i < 4; ++i) text.push_back(i <= count ? DIGITS[group >> (18 - 6 * i) & 0x3F] : '=');
    }
    return text;
}

std::optional<Bytes> DecodeBase64(std::string_view text) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (text.size() % 4 != 0) return std::nullopt;
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t start = 0; start < text.size(); start += 4) {
        const bool last = start + 4 == text.size();
        std::uint32_t group = 0;
        int padding = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const char digit = text[start + i];
            const std::size_t value = DIGITS.find(digit);
            // Padding may stand only in the last two places of the last group. Once it has begun a
            // digit is refused, so "TQ=A" fails.
            if (digit == '=' && last && i >= 2 && (padding > 0 || i == 2 || text[start + 3] == '=')) {
                ++padding;
            } else if (value == std::string_view::npos || padding > 0) {
                return std::nullopt;
            } else {
                group |= std::uint32_t(value) << (18 - 6 * i);
            }
        }
        for (int i = 0; i < 3 - padding; ++i) bytes.push_back(std::uint8_t(group >> (16 - 8 * i) & 0xFF));
    }
    return bytes;
}

std::string NewUniqueId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}
