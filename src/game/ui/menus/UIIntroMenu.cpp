/*
 * Runs a looping slideshow of two stacked images through a chain of timed steps. A repeating timer
 * starts the fade-in of the front image, the end of that fade schedules the fade-out, and the end
 * of the fade-out puts a new slide on the hidden front. The two index fields are handed from step
 * to step, so the steps must keep their order.
 */
#include "game/ui/menus/UIIntroMenu.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tween.h"
#include "game/ui/menus/SceneSlide.h"
#include "game/world/scenes/SceneManager.h"

namespace Velmorian {

// ChangeImage and InitFadeOut are registered because timers call them by these names; a rename
// must reach both places.
void UIIntroMenu::Describe(Type<UIIntroMenu>& type) {
    type.Base<UICreditsMenu>();
    type.Field("image", &UIIntroMenu::m_image);
    type.Field("secondaryImage", &UIIntroMenu::m_secondaryImage);
    type.Field("images", &UIIntroMenu::m_images);
    type.Field("delayBetweenImages", &UIIntroMenu::m_delayBetweenImages);
    type.Field("fadeDuration", &UIIntroMenu::m_fadeDuration);
    type.Field("currentImage", &UIIntroMenu::m_currentImage);
    type.Field("nextImage", &UIIntroMenu::m_nextImage);
    type.Field("nextScene", &UIIntroMenu::m_nextScene);
    type.Message("SkipIntro", &UIIntroMenu::SkipIntro);
    type.Message("ChangeImage", &UIIntroMenu::ChangeImage);
    type.Message("InitFadeOut", &UIIntroMenu::InitFadeOut);
}

void UIIntroMenu::OnCreate() {
    UICreditsMenu::OnCreate();
    InvokeRepeating("ChangeImage", 0.0f, 2.0f * m_delayBetweenImages);
    if (AudioSource* music = GetComponent<AudioSource>()) music->Play();
}

void UIIntroMenu::SkipIntro() {
    if (!SceneManager::IsChangingScene()) SceneManager::LoadSceneAsync(m_nextScene);
}

void UIIntroMenu::ChangeImage() {
    Tween::Alpha(m_image->Owner(), 1.0f, m_fadeDuration).Completed.Add(this, &UIIntroMenu::ShowNextImage);
    m_currentImage = m_nextImage + 1;
}

void UIIntroMenu::ShowNextImage() {
    // With a delay of 5 and a fade of 1 this waits 4 seconds, so the fade-out starts 5 seconds
    // after the fade-in did, halfway through the 10-second cycle.
    Invoke("InitFadeOut", m_delayBetweenImages - m_fadeDuration);
}

void UIIntroMenu::InitFadeOut() {
    m_nextImage = Show(*m_secondaryImage, m_currentImage + 1);
    Tween::Alpha(m_image->Owner(), 0.0f, m_fadeDuration).Completed.Add(this, &UIIntroMenu::ChangeFirstImage);
}

void UIIntroMenu::ChangeFirstImage() {
    m_currentImage = Show(*m_image, m_currentImage);
}

// Wraps to slide 0. The list needs at least one slide, as at(0) throws on an empty one.
int UIIntroMenu::Show(Image& image, int index) {
    if (index >= std::ssize(m_images)) index = 0;
    image.SetSprite(&m_images.at(index)->Picture());
    return index;
}

}
