/*
 * Creates textures as assets and replaces their pictures. Each new picture goes through SetBitmap,
 * which keeps the revision in step.
 */
#include "engine/render/Texture.h"

#include "engine/render/RenderWorld.h"

namespace Engine {

Texture& Texture::Create(Bitmap image) {
    Texture& texture = Assets::Create<Texture>();
    texture.SetBitmap(std::move(image));
    return texture;
}

Texture& Texture::White() {
    Ref<Texture>& white = RenderWorld::Get().whiteTexture;
    // Made on first use, then kept in the RenderWorld.
    if (!white) white = Create(Bitmap(1, 1, {255, 255, 255, 255}));
    return *white;
}

void Texture::SetBitmap(Bitmap image) {
    m_image = std::move(image);
    ++m_revision;
}

bool Texture::Decode(std::span<const uint8_t> bytes) {
    // Decoded apart, so that a failure leaves both picture and revision as they were.
    std::optional<Bitmap> image = Bitmap::Decode(bytes);
    if (image) SetBitmap(std::move(*image));
    return image.has_value();
}

RenderTexture& RenderTexture::Create(int width, int height) {
    RenderTexture& texture = Assets::Create<RenderTexture>();
    // A size of zero or less becomes 1.
    texture.SetBitmap(Bitmap(std::max(width, 1), std::max(height, 1), {0, 0, 0, 255}));
    return texture;
}

}
