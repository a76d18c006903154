/*
 * Swaps the override sprite of the object's image between two authored sprites; without an image,
 * ShowSelected does nothing.
 */
#include "game/ui/framework/UITab.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Velmorian {

void UITab::Describe(Type<UITab>& type) {
    type.Field("normal", &UITab::m_normal);
    type.Field("selected", &UITab::m_selected);
}

void UITab::ShowSelected(bool selected) {
    if (Image* image = GetComponent<Image>()) image->SetOverrideSprite(selected ? m_selected : m_normal);
}

}
