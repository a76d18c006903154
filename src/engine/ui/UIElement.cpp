/*
 * Gives UI elements their rectangle and lets a mask narrow the area in which things show.
 */
#include "engine/ui/UIElement.h"

namespace Engine {

RectTransform& UIElement::GetRect() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) throw std::logic_error(ToString() + " needs a RectTransform");
    return *rect;
}

void RectMask::Describe(Type<RectMask>& type) {
    type.Field("fade", &RectMask::m_fade);
}

void RectMask::Modify(UIContext& context) const {
    const Rect own = context.placement.ScreenRect();
    context.clip = context.clip.Intersection(own);
    // Clips of nested masks combine, but the fade is that of the last applied mask that has one.
    // Its length is converted to pixels: 10 at double scale gives 20.
    if (m_fade > 0.0f) {
        context.fadeEdges = own;
        context.fade = m_fade * glm::length(Vec2(context.placement.toScreen[1]));
    }
}

}
