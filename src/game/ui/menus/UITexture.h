#pragma once

#include "game/Common.h"

#include <span>

namespace Engine {
class Sprite;
class Texture;
}

namespace Velmorian {

/// Turns the bytes of a picture into a sprite, and destroys what it made.
class UITexture {
public:
    UITexture() = default;
    ~UITexture() { Destroy(); }
    UITexture(const UITexture&) = delete;
    UITexture& operator=(const UITexture&) = delete;

    /// PNG or JPEG. No bytes, or damaged ones, leave no sprite.
    void Load(std::span<const std::uint8_t> bytes);
    /// Shows a texture that stays the caller's.
    void Load(Texture* texture);
    void Destroy();

    Texture* GetTexture() const { return m_texture; }
    Sprite* GetSprite() const { return m_sprite; }

private:
    Ref<Texture> m_texture;
    Ref<Sprite> m_sprite;
    bool m_ownsTexture = false;
};

}
