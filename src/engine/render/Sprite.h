#pragma once

#include "engine/content/Assets.h"
#include "engine/render/Figure.h"

namespace Engine {

class Mesh;
class Texture;

/// A picture for the interface: flat figures, a portrait of a mesh with figures behind it, or a texture.
class Sprite final : public Asset {
public:
    static void Describe(Type<Sprite>& type);

    /// A run-time sprite that shows the whole texture, without owning it. It lives until Destroy().
    static Sprite& Create(Texture& texture);

    /// The native size, in canvas units.
    Vec2 Size() const;
    /// Left, bottom, right and top: the rim that keeps its size when the sprite is stretched.
    Vec4 Border() const { return m_border; }
    Texture* GetTexture() const { return m_texture; }

    /// The figures and the portrait in so many pixels, premultiplied.
    Bitmap Paint(IVec2 pixels) const;

private:
    void OnLoaded() override;

    Vec2 m_size{64.0f};
    Vec4 m_border;
    std::vector<Figure> m_figures;
    Ref<Mesh> m_mesh;
    Quat m_rotation;
    Ref<Texture> m_texture;
};

}
