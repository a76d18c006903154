#pragma once

#include "engine/content/Assets.h"
#include "engine/render/Bitmap.h"

namespace Engine {

/// A picture made at run time, such as a save's screenshot. It lives until Destroy().
class Texture : public Asset {
public:
    static Texture& Create(Bitmap image = Bitmap(1, 1));
    /// One white pixel, shared by all; never to be changed or destroyed.
    static Texture& White();

    int Width() const { return m_image.Width(); }
    int Height() const { return m_image.Height(); }
    const Bitmap& GetBitmap() const { return m_image; }
    void SetBitmap(Bitmap image);

    /// Takes the picture and size of PNG or JPEG bytes. Gives false, and changes nothing, when they are damaged.
    bool Decode(std::span<const uint8_t> bytes);
    std::vector<uint8_t> EncodePng() const { return m_image.EncodePng(); }

    /// Changes whenever the picture does.
    int Revision() const { return m_revision; }

private:
    Bitmap m_image;
    int m_revision = 0;
};

/// What a camera draws into in place of the screen. Its image is current after each frame's Render phase,
/// and stays black where there is no graphics device.
class RenderTexture final : public Texture {
public:
    static RenderTexture& Create(int width, int height);
};

}
