/*
 * Stores pixels bottom row first and converts them from and to image files with stb. Both
 * directions turn the rows over, Decode while copying and EncodePng by walking backwards through
 * memory.
 */
#include "engine/render/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <cstring>
#include <memory>

namespace Engine {
namespace {

constexpr int MAX_SIDE = 8192;
constexpr int CHANNELS = 4;

}

// A negative side counts as 0 and gives an empty bitmap.
Bitmap::Bitmap(int width, int height, Rgba8 fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_pixels(size_t(m_width) * size_t(m_height), fill) {}

std::optional<Bitmap> Bitmap::Decode(std::span<const uint8_t> bytes) {
    const bool isPng = bytes.size() > 8 && bytes[0] == 0x89 && bytes[1] == 'P';
    const bool isJpeg = bytes.size() > 8 && bytes[0] == 0xFF && bytes[1] == 0xD8;
    // Checking the signature first turns away the other formats that stb would accept. Its lengths
    // are ints, hence the upper limit.
    if (!(isPng || isJpeg) || bytes.size() > INT_MAX) return std::nullopt;

    int width = 0, height = 0, stored = 0;
    // Reads only the header, so an oversized picture is refused before its pixels are allocated.
    if (!stbi_info_from_memory(bytes.data(), int(bytes.size()), &width, &height, &stored)) return std::nullopt;
    if (width > MAX_SIDE || height > MAX_SIDE) return std::nullopt;

    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &stored, CHANNELS), stbi_image_free);
    if (!rows) return std::nullopt;

    Bitmap image(width, height);
    const size_t stride = size_t(width) * CHANNELS;
    // In a picture 3 rows high, file row 0 goes to row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<void*>(&image.At(0, height - 1 - y)), rows.get() + size_t(y) * stride, stride);
    return image;
}

std::vector<uint8_t> Bitmap::EncodePng() const {
    std::vector<uint8_t> bytes;
    if (IsEmpty()) return bytes;
    const auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<std::vector<uint8_t>*>(context);
        out.insert(out.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    // Starts at the top row, and the negative stride steps down to row 0.
    stbi_write_png_to_func(append, &bytes, m_width, m_height, CHANNELS, &At(0, m_height - 1), -m_width * CHANNELS);
    return bytes;
}

}
