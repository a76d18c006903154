#include "engine/ui/UIElement.h"

namespace Engine {

RectTransform& UIElement::GetRect() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) throw std::logic_error(ToString() + " needs a RectTransform");
    return *rect;
}

void RectMask::Modify(UIContext& context) const {
    context.clip = context.clip.Intersection(context.placement.ScreenRect());
}

}
