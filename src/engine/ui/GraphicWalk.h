#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace Engine {

template <class Visit>
void WalkGraphics(const GameObject& object, UIContext context, Visit& visit) {
    if (const auto* rect = object.GetComponent<RectTransform>()) context.placement = rect->PlaceIn(context.placement);

    const Graphic* graphic = nullptr;
    object.ForEachComponent([&](const Component& component) {
        const auto* element = component.IsEnabled() ? dynamic_cast<const UIElement*>(&component) : nullptr;
        if (!element) return;
        element->Modify(context);
        if (!graphic) graphic = dynamic_cast<const Graphic*>(element);
    });
    if (context.clip.IsEmpty()) return;

    if (graphic) visit(*graphic, context);
    for (const GameObject* child : object.Children())
        if (child->IsActiveSelf()) WalkGraphics(*child, context, visit);
}

/// Calls `visit(graphic, context)` for the enabled graphic of every active UI object, in the order of drawing, with the
/// layout up to date. The visitor must not change the tree.
template <class Visit>
void WalkGraphics(Visit visit) {
    UISystem::Get().UpdateLayout();
    for (const Canvas* canvas : UISystem::Get().Canvases()) {
        UIContext context;
        context.placement = RectTransform::PlaceScreen(canvas);
        context.clip.max = Screen::Size();
        WalkGraphics(canvas->Owner(), context, visit);
    }
}

}
