/*
 * Answers questions about all canvases by walking their graphics with the placement, clip and tint
 * that apply to each.
 */
#include "engine/ui/UI.h"

#include "engine/ui/GraphicWalk.h"

namespace Engine::UI {

void ForceLayout() {
    UISystem::Get().UpdateLayout();
}

GameObject* HitTest(Vec2 screenPoint) {
    GameObject* topmost = nullptr;
    // The walk goes in drawing order, so the last graphic that passes is the topmost. The point is
    // tested in the rectangle's own space, which also holds for rotated ones.
    WalkGraphics([&](const Graphic& graphic, const UIContext& context) {
        if (!graphic.IsRaycastTarget() || !context.takesHits || !context.clip.Contains(screenPoint)) return;
        if (!context.placement.rect.Contains(context.placement.ToLocal(screenPoint))) return;
        const auto* filter = graphic.GetComponent<IRaycastFilter>();
        if (!filter || filter->IsRaycastLocationValid(screenPoint)) topmost = &graphic.Owner();
    });
    return topmost;
}

std::vector<ShownGraphic> ShownGraphics() {
    std::vector<ShownGraphic> shown;
    WalkGraphics([&](const Graphic& graphic, const UIContext& context) {
        const Rect visible = context.placement.ScreenRect().Intersection(context.clip);
        if (!visible.IsEmpty())
            shown.push_back({&graphic, visible, graphic.GetColor().a * context.tint.a * context.groupAlpha});
    });
    return shown;
}

}
