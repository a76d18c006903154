#include "game/ui/menus/UITexture.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Velmorian {

void UITexture::Load(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Destroy();
    if (!m_ownsTexture) {
        Load(&Texture::Create());
        m_ownsTexture = true;
    }
    // A damaged picture is shown as none, so that the emblem behind it shows, not a blank box.
    if (!m_texture->Decode(bytes)) Destroy();
}

void UITexture::Load(Texture* texture) {
    Destroy();
    m_texture = texture;
    if (texture) m_sprite = Sprite::Create(*texture);
}

void UITexture::Destroy() {
    Engine::Destroy(std::exchange(m_sprite, nullptr));
    if (std::exchange(m_ownsTexture, false)) Engine::Destroy(m_texture);
    m_texture = nullptr;
}

}
