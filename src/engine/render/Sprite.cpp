/*
 * Describes an interface picture that is either painted on demand from figures and a mesh, at
 * whatever resolution is asked for, or stands for an existing texture.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshPortrait.h"
#include "engine/render/Texture.h"

namespace Engine {

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("size", &Sprite::m_size);
    type.Field("border", &Sprite::m_border);
    type.Field("figures", &Sprite::m_figures);
    type.Field("mesh", &Sprite::m_mesh);
    type.Field("rotation", &Sprite::m_rotation);
}

Sprite& Sprite::Create(Texture& texture) {
    Sprite& sprite = Assets::Create<Sprite>();
    sprite.m_texture = texture;
    return sprite;
}

void Sprite::OnLoaded() {
    if (m_size.x <= 0.0f || m_size.y <= 0.0f) throw std::invalid_argument("size must be above zero");
}

Vec2 Sprite::Size() const {
    // A texture's own pixel size takes precedence over the size field.
    return m_texture ? Vec2(m_texture->Width(), m_texture->Height()) : m_size;
}

Bitmap Sprite::Paint(IVec2 pixels) const {
    Bitmap image(pixels.x, pixels.y);
    PaintFigures(m_figures, m_size, image);
    // Comes after the figures, so the portrait covers them where they overlap.
    if (m_mesh) PaintPortrait(m_mesh->Geometry(), m_rotation, image);
    return image;
}

}
