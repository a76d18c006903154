#pragma once

#include "game/ui/menus/UICreditsMenu.h"

namespace Engine {
class Image;
}

namespace Velmorian {

class SceneSlide;

/// The story rolling over a slideshow. A front image fades in and out over a second one, and each takes a new slide
/// while the other hides it; the show runs from the creation step on, whether or not the screen is open.
class UIIntroMenu final : public UICreditsMenu {
public:
    static void Describe(Type<UIIntroMenu>& type);

    void SkipIntro();

private:
    void OnCreate() override;

    void ChangeImage();
    void ShowNextImage();
    void InitFadeOut();
    void ChangeFirstImage();
    /// Shows the slide, or the first one for an index past the last, and gives the index shown.
    int Show(Image& image, int index);

    Ref<Image> m_image;
    Ref<Image> m_secondaryImage;
    std::vector<Ref<SceneSlide>> m_images;
    float m_delayBetweenImages = 5.0f;
    float m_fadeDuration = 1.0f;  ///< shorter than the delay
    int m_currentImage = 0;
    int m_nextImage = 0;
    std::string m_nextScene;
};

}
