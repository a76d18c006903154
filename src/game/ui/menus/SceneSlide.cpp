/*
 * Renders the camera's view into a texture of the screen's size on the first request, and returns
 * the same sprite from then on.
 */
#include "game/ui/menus/SceneSlide.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace Velmorian {

Sprite& SceneSlide::Picture() {
    if (!m_picture.GetSprite()) {
        RenderTexture& film = RenderTexture::Create(Screen::Width(), Screen::Height());
        m_picture.Load(&film);
        GetComponent<Camera>()->SetTarget(&film);
        Owner().SetActive(true);
        StartRoutine(ExposeAsync());
    }
    return *m_picture.GetSprite();
}

Routine SceneSlide::ExposeAsync() {
    // The object must stay active until the frame has been drawn, or the texture would get no
    // picture.
    co_await EndOfFrame();
    Owner().SetActive(false);
}

void SceneSlide::OnDestroy() {
    Destroy(m_picture.GetTexture());
}

}
