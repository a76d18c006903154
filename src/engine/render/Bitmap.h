#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// A colour as it is stored in images and vertex buffers.
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Clamps each channel to 0..1.
    static Rgba8 From(const Color& color) {
        const auto byte = [](float value) { return uint8_t(std::lround(glm::clamp(value, 0.0f, 1.0f) * 255.0f)); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    /// With the colour multiplied by its alpha, the form in which everything see-through is blended.
    static Rgba8 Premultiplied(const Color& color) {
        const float alpha = glm::clamp(color.a, 0.0f, 1.0f);
        return From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
    }

    bool operator==(const Rgba8&) const = default;
};

/// Pixels in memory. Row 0 is the bottom one, as on the screen; encoded files are upright.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Rgba8 fill = {});

    /// Reads PNG or JPEG bytes; none when they are damaged or the picture is unreasonably large.
    static std::optional<Bitmap> Decode(std::span<const uint8_t> bytes);
    std::vector<uint8_t> EncodePng() const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_pixels.empty(); }

    Rgba8& At(int x, int y) { return m_pixels[size_t(y) * size_t(m_width) + size_t(x)]; }
    const Rgba8& At(int x, int y) const { return m_pixels[size_t(y) * size_t(m_width) + size_t(x)]; }
    std::span<Rgba8> Pixels() { return m_pixels; }
    std::span<const Rgba8> Pixels() const { return m_pixels; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Rgba8> m_pixels;
};

}
